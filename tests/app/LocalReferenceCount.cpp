/*
 * Points a JNIEnv at a copy of its function table in which selected entries lead to the forwarding
 * functions below, so that calling code is counted without knowing it. The constructor fills and
 * installs the copy, the forwarders call through the saved table and update one shared record, and
 * the destructor restores the old pointer before it frees that record. Table functions get no
 * argument that could name the counter, so they reach the record through a file-wide pointer, and
 * this is why a second counter aborts.
 */
#include "LocalReferenceCount.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

struct Counting {
    // The forwarders must call through this pointer: going through env would land in the replaced
    // entries again and recurse without end.
    const JNINativeInterface_* original = nullptr;
    JNINativeInterface_ table{};
    std::set<jobject> live;
    std::size_t made = 0;
    // How deep the thread is inside calls that may run Java code. Native methods of the Java
    // library that such code reaches use the same table; the VM frees their references when
    // they return, so those are not counted.
    int inJava = 0;
};

// Set exactly while a LocalReferenceCount exists. The forwarders dereference it unchecked, so
// their table must not stay installed beyond that time.
Counting* counting = nullptr;

// Marks a call that may run Java code (a method call, a class load or initialisation).
class RunsJava {
  public:
    // A depth and not a flag, because calls nest: when an inner call returns, the outer one is
    // still running and counting must stay off.
    RunsJava() { ++counting->inJava; }
    RunsJava(const RunsJava&) = delete;
    RunsJava& operator=(const RunsJava&) = delete;
    ~RunsJava() { --counting->inJava; }
};

// A null result, as from a failed call, is not counted. The reference comes back unchanged, so a
// forwarder can wrap its return value in this.
template <class Ref> Ref keep(Ref ref) {
    if (ref != nullptr && counting->inJava == 0) {
        counting->live.insert(ref);
        ++counting->made;
    }
    return ref;
}

const JNINativeInterface_& original() {
    return *counting->original;
}

jclass findClass(JNIEnv* env, const char* name) {
    // The inner block ends before keep runs. With keep inside it, the depth would still be raised
    // and the class reference would go uncounted.
    jclass type = nullptr;
    {
        RunsJava loading;
        type = original().FindClass(env, name);
    }
    return keep(type);
}

// Looking up a method may initialise the class and so run Java code. A method ID is not a
// reference, so nothing is kept.
jmethodID getMethodId(JNIEnv* env, jclass type, const char* name, const char* signature) {
    RunsJava initialising;
    return original().GetMethodID(env, type, name, signature);
}

jmethodID getStaticMethodId(JNIEnv* env, jclass type, const char* name, const char* signature) {
    RunsJava initialising;
    return original().GetStaticMethodID(env, type, name, signature);
}

jstring newStringUtf(JNIEnv* env, const char* utf) {
    return keep(original().NewStringUTF(env, utf));
}

jstring newString(JNIEnv* env, const jchar* units, jsize length) {
    return keep(original().NewString(env, units, length));
}

jobject newLocalRef(JNIEnv* env, jobject ref) {
    return keep(original().NewLocalRef(env, ref));
}

jclass getObjectClass(JNIEnv* env, jobject object) {
    return keep(original().GetObjectClass(env, object));
}

jthrowable exceptionOccurred(JNIEnv* env) {
    return keep(original().ExceptionOccurred(env));
}

// The variadic CallObjectMethod of the C++ JNIEnv goes through this va_list entry, so replacing
// this one covers it too.
jobject callObjectMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args) {
    jobject result = nullptr;
    {
        RunsJava call;
        result = original().CallObjectMethodV(env, object, method, args);
    }
    return keep(result);
}

jobject callStaticObjectMethodV(JNIEnv* env, jclass type, jmethodID method, va_list args) {
    jobject result = nullptr;
    {
        RunsJava call;
        result = original().CallStaticObjectMethodV(env, type, method, args);
    }
    return keep(result);
}

void callVoidMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args) {
    RunsJava call;
    original().CallVoidMethodV(env, object, method, args);
}

void callStaticVoidMethodV(JNIEnv* env, jclass type, jmethodID method, va_list args) {
    RunsJava call;
    original().CallStaticVoidMethodV(env, type, method, args);
}

jint callStaticIntMethodV(JNIEnv* env, jclass type, jmethodID method, va_list args) {
    RunsJava call;
    return original().CallStaticIntMethodV(env, type, method, args);
}

jboolean callStaticBooleanMethodV(JNIEnv* env, jclass type, jmethodID method, va_list args) {
    RunsJava call;
    return original().CallStaticBooleanMethodV(env, type, method, args);
}

void deleteLocalRef(JNIEnv* env, jobject ref) {
    // Erasing a reference that was not counted, null included, changes nothing.
    counting->live.erase(ref);
    original().DeleteLocalRef(env, ref);
}

} // namespace

LocalReferenceCount::LocalReferenceCount(JNIEnv* env) : env_(env) {
    if (counting != nullptr) {
        std::fprintf(stderr, "LocalReferenceCount: one at a time\n");
        std::abort();
    }
    counting = new Counting();
    counting->original = env->functions;
    JNINativeInterface_& table = counting->table;
    // The whole table is copied first, so that entries not replaced below still lead to the VM's
    // own functions.
    table = *env->functions;
    table.FindClass = findClass;
    table.GetMethodID = getMethodId;
    table.GetStaticMethodID = getStaticMethodId;
    table.NewStringUTF = newStringUtf;
    table.NewString = newString;
    table.NewLocalRef = newLocalRef;
    table.GetObjectClass = getObjectClass;
    table.ExceptionOccurred = exceptionOccurred;
    table.CallObjectMethodV = callObjectMethodV;
    table.CallStaticObjectMethodV = callStaticObjectMethodV;
    table.CallVoidMethodV = callVoidMethodV;
    table.CallStaticVoidMethodV = callStaticVoidMethodV;
    table.CallStaticIntMethodV = callStaticIntMethodV;
    table.CallStaticBooleanMethodV = callStaticBooleanMethodV;
    table.DeleteLocalRef = deleteLocalRef;
    env_->functions = &table;
}

LocalReferenceCount::~LocalReferenceCount() {
    env_->functions = counting->original;
    delete counting;
    counting = nullptr;
}

std::size_t LocalReferenceCount::made() const {
    return counting->made;
}

// Two NewStringUTF calls and one DeleteLocalRef leave made() at 2 and live() at 1.
std::size_t LocalReferenceCount::live() const {
    return counting->live.size();
}
