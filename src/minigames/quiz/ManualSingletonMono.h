#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A component that others reach as `T::I`. The first to be created holds the place until it is destroyed.
template <class T>
class ManualSingletonMono : public Component {
public:
    static inline Ref<T> I;

protected:
    void onCreate() override {
        if (!I) {
            I = static_cast<T*>(this);
        }
    }
};

} // namespace lessons
