/*
 * Carries the game's requests to static Java methods through JNI. All three calls share one
 * helper, which finds the environment, class and method and converts the text, and differ only in
 * the method's name, its signature and the call made at the end. If any step fails, the call is
 * skipped.
 */
#include "host/java/JavaHost.h"

#include "host/java/JavaText.h"

namespace mirel {
namespace {

constexpr const char* kHostClass = "qx/utils/QXUtils";

/// Looks the method up, and has `call` make the call if it is there.
template <class Call>
void withMethod(JavaVM* machine, const char* name, const char* signature, std::string_view text, Call call)
{
    JNIEnv* env = nullptr;
    // GetEnv fails on a thread that is not attached to the virtual machine, so a call from there
    // does nothing.
    if (!machine || machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return;

    // Opened before the first lookup. On every way out it frees the local references and clears
    // the exception left by a failed lookup or by the Java method.
    const java::LocalScope scope(env);
    jclass type = env->FindClass(kHostClass);
    jmethodID method = type ? env->GetStaticMethodID(type, name, signature) : nullptr;
    if (jstring argument = method ? java::toJava(env, text) : nullptr)
        call(env, type, method, argument);
}

} // namespace

void JavaHost::send(HostAction action, std::string_view text)
{
    withMethod(machine_, "cpp_actionvoid", "(ILjava/lang/String;)V", text,
               [&](JNIEnv* env, jclass type, jmethodID method, jstring argument) {
                   env->CallStaticVoidMethod(type, method, static_cast<jint>(action), argument);
               });
}

std::string JavaHost::ask(HostAction action, std::string_view text)
{
    std::string answer;
    withMethod(machine_, "cpp_action_retstring", "(ILjava/lang/String;)Ljava/lang/String;", text,
               [&](JNIEnv* env, jclass type, jmethodID method, jstring argument) {
                   jobject result = env->CallStaticObjectMethod(type, method, static_cast<jint>(action), argument);
                   // After a throw the result means nothing, and the answer stays empty. A null
                   // result also becomes an empty string, in fromJava.
                   if (!env->ExceptionCheck())
                       answer = java::fromJava(env, static_cast<jstring>(result));
               });
    return answer;
}

void JavaHost::request(HostAction action, int tag, std::string_view text)
{
    withMethod(machine_, "cpp_actionvoid_callback", "(IILjava/lang/String;)V", text,
               [&](JNIEnv* env, jclass type, jmethodID method, jstring argument) {
                   env->CallStaticVoidMethod(type, method, static_cast<jint>(action), jint{tag}, argument);
               });
}

} // namespace mirel
