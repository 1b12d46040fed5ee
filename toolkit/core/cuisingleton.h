#pragma once

namespace MovraGUIToolkit {

// Base of process-wide objects: the first instance() call creates the object
// and it lives until the process exits. The initialisation of a function-local
// static is thread-safe, so no lock of our own is needed.
template <typename T> class CUiSingleton
{
public:
    static T *instance()
    {
        static T object;
        return &object;
    }

protected:
    CUiSingleton() = default;
    ~CUiSingleton() = default;
    CUiSingleton(const CUiSingleton &) = delete;
    CUiSingleton &operator=(const CUiSingleton &) = delete;
};

} // namespace MovraGUIToolkit
