#pragma once

#include <functional>
#include <string>
#include <vector>

// One call of every host bridge operation, both ways of leaving included, with the calls that a
// host offering every method records for it ("setInt Ice_level 3").
struct BridgeCall {
    const char* operation;
    std::function<void()> call;
    std::vector<std::string> hostCalls;
};

[[nodiscard]] std::vector<BridgeCall> everyBridgeCall();
