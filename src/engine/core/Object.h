#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace mirel {

/// Base of everything that is shared by counting. Hold one with Ref, watch one with Weak.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int getReferenceCount() const { return references_.load(); }

    /// How many objects exist in the process.
    static int liveCount();

private:
    template <class T> friend class Ref;
    template <class T> friend class Weak;

    void retain() const { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    std::weak_ptr<const void> lifeline() const;

    // Starts at one, so that a constructor may lend `this` to a Ref without dying of it.
    mutable std::atomic<int> references_{1};
    mutable std::shared_ptr<const void> lifeline_;
};

/// Keeps an object alive. Converts to and from a plain pointer, which only ever borrows.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object)
    {
        if (object_)
            static_cast<const Object*>(object_)->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref()
    {
        if (object_)
            static_cast<const Object*>(object_)->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    /// A new object that only the result holds. Safe on any thread.
    template <class... Args> static Ref construct(Args&&... args)
    {
        Ref ref;
        ref.object_ = new T(std::forward<Args>(args)...);
        return ref;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Points at an object without holding it, and reads null once it is gone. Main thread only.
template <class T> class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object)
    {
        if (object)
            lifeline_ = static_cast<const Object*>(object)->lifeline();
    }
    Weak(const Ref<T>& ref) : Weak(ref.get()) {}

    T* get() const { return lifeline_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifeline_;
};

/// Holds the object until the end of the frame. Main thread only.
void holdForFrame(Ref<Object> object);
/// Lets go of everything held by holdForFrame.
void releaseFrameObjects();

/// Lends the object out as a plain pointer that is good until the end of the frame.
template <class T> T* autorelease(const Ref<T>& object)
{
    holdForFrame(object);
    return object;
}

/// A new autoreleased T, or null when `setUp(T&)` answers false.
template <class T, class SetUp> T* makeWith(SetUp&& setUp)
{
    const auto object = Ref<T>::construct();
    return std::forward<SetUp>(setUp)(*object) ? autorelease(object) : nullptr;
}

/// A new autoreleased T. The arguments go to its public `bool init(...)`, whose failure gives null; a class with no
/// such `init` gets them in its constructor.
template <class T, class... Args> T* make(Args&&... args)
{
    if constexpr (requires(T & object) { object.init(std::forward<Args>(args)...); })
        return makeWith<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
    else
        return autorelease(Ref<T>::construct(std::forward<Args>(args)...));
}

/// The one T of the process. It is never destroyed, so it can be used safely while the process exits.
template <class T> T& immortal()
{
    static T& instance = *new T;
    return instance;
}

} // namespace mirel
