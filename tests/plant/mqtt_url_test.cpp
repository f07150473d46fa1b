// The plant broker's address as the settings and `mivo` take it.
#include "plant/mqtt_url.h"

#include <gtest/gtest.h>

namespace mivo {
namespace {

TEST(MqttUrl, TakenOrRefusedWithWhatIsWrong) {
    struct Case {
        std::string text;
        std::string taken;    // MqttUrlText of what it reads, or
        std::string problem;  // what the refusal says
    };
    // clang-format off
    const Case cases[] = {
        {"mqtt://broker", "mqtt://broker:1883/mivo", ""},
        {"MQTT://Plant-Broker.local:1884/plant/line3", "mqtt://Plant-Broker.local:1884/plant/line3", ""},
        {"mqtt://10.0.0.5:65535/", "mqtt://10.0.0.5:65535/mivo", ""},
        {"mqtt://[::1]:1884/cell 4/", "mqtt://[::1]:1884/cell 4", ""},
        {"mqtt://[fe80::1]/caf\xC3\xA9", "mqtt://[fe80::1]:1883/caf\xC3\xA9", ""},
        {"broker:1883", "", "'broker:1883' is no broker address (mqtt://HOST:PORT/PREFIX): it does not begin with mqtt://."},
        {"mqtts://broker", "", "only mqtt:// is taken"},
        {"mqtt://", "", "the host is missing"},
        {"mqtt://:1883/x", "", "the host is missing"},
        {"mqtt://broker:", "", "the port after ':' is missing"},
        {"mqtt://broker:0", "", "the port is no number from 1 to 65535"},
        {"mqtt://broker:65536", "", "the port is no number from 1 to 65535"},
        {"mqtt://broker:18a3", "", "the port is no number from 1 to 65535"},
        {"mqtt://broker:-1", "", "the port is no number from 1 to 65535"},
        {"mqtt://broker:0001883", "", "the port is no number from 1 to 65535"},
        {"mqtt://user:secret@broker", "", "a user name or password is not taken"},
        {"mqtt://bro ker", "", "the host may hold only"},
        {"mqtt://broker\x1B[2J", "", "'mqtt://broker\\x1B[2J' is no broker address"},
        {"mqtt://[::1", "", "the IPv6 address has no ']'"},
        {"mqtt://[]:1883", "", "the IPv6 address in brackets is not one"},
        {"mqtt://[::1]x", "", "is followed by more than a port"},
        {"mqtt://[::1]:", "", "the port after ':' is missing"},
        {"mqtt://broker/a//b", "", "the topic prefix holds an empty topic level"},
        {"mqtt://broker//", "", "the topic prefix holds an empty topic level"},
        {"mqtt://broker/line/+", "", "'+' or '#'"},
        {"mqtt://broker/#", "", "'+' or '#'"},
        {"mqtt://broker/a\tb", "", "a control character"},
        {"mqtt://broker/caf\xE9", "", "bytes that are no UTF-8"},
        {"mqtt://broker/" + std::string(201, 'p'), "", "more than 200 bytes"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MqttUrlRead read = ParseMqttUrl(c.text);
        if (!c.taken.empty()) {
            EXPECT_EQ(read.problem, "");
            EXPECT_EQ(MqttUrlText(read.url), c.taken);
            EXPECT_EQ(ParseMqttUrl(MqttUrlText(read.url)).url, read.url);
        } else {
            EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
        }
    }
}

}  // namespace
}  // namespace mivo
