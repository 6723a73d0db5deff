#pragma once

#include <memory>

// The one instance of a hub class, made on first use. The application releases it when it ends,
// so that it goes before the engine does and a process can run the client more than once.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Inst() {
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }

    static void Release() { instance_.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    inline static std::unique_ptr<T> instance_;
};
