#pragma once

#include "framework/bridge/Host.h"

#include <jni.h>

namespace mirel {

/// Calls the static methods of the Java class qx.utils.QXUtils. A method that is missing, or throws, did nothing.
class JavaHost final : public Host {
public:
    void setMachine(JavaVM* machine) { machine_ = machine; }

    void send(HostAction action, std::string_view text) override;
    std::string ask(HostAction action, std::string_view text) override;
    void request(HostAction action, int tag, std::string_view text) override;

private:
    JavaVM* machine_ = nullptr;
};

} // namespace mirel
