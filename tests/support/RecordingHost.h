#pragma once

#include "framework/bridge/Host.h"

#include <map>
#include <string>
#include <vector>

namespace mirel {

/// The host for as long as it lives. It notes every call, and answers questions from `answers`. To answer a request,
/// or to bring news, call `QXUtils::receiveAnswer`.
class RecordingHost final : public Host {
public:
    enum class Kind { Send, Ask, Request };
    struct Call {
        Kind kind;
        HostAction action;
        std::string text;
        int tag = 0;
    };

    RecordingHost() { QXUtils::setHost(this); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;
    ~RecordingHost() override { QXUtils::setHost(nullptr); }

    void send(HostAction action, std::string_view text) override
    {
        calls.push_back({Kind::Send, action, std::string(text)});
    }
    std::string ask(HostAction action, std::string_view text) override
    {
        calls.push_back({Kind::Ask, action, std::string(text)});
        return answers[action];
    }
    void request(HostAction action, int tag, std::string_view text) override
    {
        calls.push_back({Kind::Request, action, std::string(text), tag});
    }

    /// The text of each call of the action so far.
    std::vector<std::string> textsOf(HostAction action) const
    {
        std::vector<std::string> texts;
        for (const Call& call : calls) {
            if (call.action == action)
                texts.push_back(call.text);
        }
        return texts;
    }
    int countOf(HostAction action) const { return static_cast<int>(textsOf(action).size()); }

    std::vector<Call> calls;
    std::map<HostAction, std::string> answers;
};

} // namespace mirel
