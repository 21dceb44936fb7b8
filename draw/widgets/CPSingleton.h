#pragma once

// One process-wide instance of T, made on first use and destroyed at exit
// (the runtime guards the first construction).
template <class T>
class CPSingleton {
public:
    static T* instance() {
        static T value;
        return &value;
    }
};
