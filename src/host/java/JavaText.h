#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// JNI's own "UTF" is not UTF-8: it garbles emoji. These go through Java's real codec.
namespace mirel::java {

/// A local reference, or null when Java is out of memory.
jstring toJava(JNIEnv* env, std::string_view text);
/// "" for null.
std::string fromJava(JNIEnv* env, jstring text);

/// Frees the local references made while it lives, and leaves no exception pending.
class LocalScope {
public:
    explicit LocalScope(JNIEnv* env);
    LocalScope(const LocalScope&) = delete;
    LocalScope& operator=(const LocalScope&) = delete;
    ~LocalScope();

    /// Lets one reference out, and ends the scope.
    jobject keep(jobject reference);

private:
    JNIEnv* env_;
    bool open_;
};

} // namespace mirel::java
