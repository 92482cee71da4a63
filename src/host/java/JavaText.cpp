/*
 * Converts between UTF-8 and Java strings by way of byte arrays, and keeps JNI's local references
 * and exceptions inside a scope. Both conversions open such a scope, so a failure gives null or an
 * empty string and leaves no exception pending.
 */
#include "host/java/JavaText.h"

#include <utility>

namespace mirel::java {
namespace {

constexpr jint kReferencesPerScope = 8;

} // namespace

jstring toJava(JNIEnv* env, std::string_view text)
{
    LocalScope scope(env);
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    // NewStringUTF is used only for this plain name. It expects Java's modified UTF-8, which
    // writes characters such as emoji differently, so the text itself goes through String's
    // constructor.
    jstring charset = bytes ? env->NewStringUTF("UTF-8") : nullptr;
    if (!charset)
        return nullptr;
    if (size > 0)
        env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));

    jclass type = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(scope.keep(env->NewObject(type, constructor, bytes, charset)));
}

std::string fromJava(JNIEnv* env, jstring text)
{
    const LocalScope scope(env);
    jstring charset = text ? env->NewStringUTF("UTF-8") : nullptr;
    if (!charset)
        return {};

    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    if (env->ExceptionCheck())
        return {};

    const jsize size = env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(size), '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

LocalScope::LocalScope(JNIEnv* env) : env_(env), open_(env->PushLocalFrame(kReferencesPerScope) == JNI_OK) {}

LocalScope::~LocalScope()
{
    keep(nullptr);
}

jobject LocalScope::keep(jobject reference)
{
    env_->ExceptionClear();
    // The frame is popped once. After toJava has kept its result, the destructor's call finds
    // open_ false and only clears exceptions. Popping with a reference moves it to the caller's
    // frame.
    return std::exchange(open_, false) ? env_->PopLocalFrame(reference) : reference;
}

} // namespace mirel::java
