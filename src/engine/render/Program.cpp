/*
 * Keeps a fragment shader's source and builds the GL program from it on demand, again whenever the
 * device's context differs from that of the last build.
 */
#include "engine/render/Program.h"

#include "engine/render/Device.h"

namespace mirel {

Ref<Program> Program::create(std::string_view fragmentSource)
{
    const auto program = Ref<Program>::construct(fragmentSource);
    return program->getName() != 0 ? program : nullptr;
}

Program::~Program()
{
    Device::discardProgram(context_, name_);
}

bool Program::hasUniform(const std::string& name)
{
    return Device::current() && Device::current()->hasUniform(*this, name);
}

unsigned Program::getName()
{
    Device* device = Device::current();
    if (!device)
        return 0;
    // A failed build is remembered as name 0 and not tried again in the same context.
    if (context_ != device->getContext()) {
        context_ = device->getContext();
        name_ = device->buildProgram(source_);
    }
    return name_;
}

} // namespace mirel
