#pragma once

#include <cstddef>
#include <jni.h>

// Keeps count of the local references that native code on the test thread makes through JNI
// while it lives and does not delete again. It puts forwarding functions for the calls that
// make local references, for DeleteLocalRef and for the calls that run Java code into the
// thread's JNI function table, and puts the original table back when it goes. References made
// by native methods that the Java code reaches are not counted: the VM frees them on return.
// One at a time.
class LocalReferenceCount {
  public:
    explicit LocalReferenceCount(JNIEnv* env);
    LocalReferenceCount(const LocalReferenceCount&) = delete;
    LocalReferenceCount& operator=(const LocalReferenceCount&) = delete;
    ~LocalReferenceCount();

    // Local references made since construction.
    [[nodiscard]] std::size_t made() const;
    // Of those, the ones not deleted yet.
    [[nodiscard]] std::size_t live() const;

  private:
    JNIEnv* env_;
};
