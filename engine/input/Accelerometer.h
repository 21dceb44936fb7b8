#pragma once

namespace eng {

struct Acceleration {
    double x = 0, y = 0, z = 0; // in g
    double timestamp = 0;       // seconds
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& a) = 0;
};

// One delegate at a time; setting a new one replaces the old.
class Accelerometer {
public:
    static Accelerometer& instance();
    void setDelegate(AccelerometerDelegate* d) { delegate_ = d; }
    AccelerometerDelegate* getDelegate() const { return delegate_; }
    void deliver(const Acceleration& a) {
        if (delegate_) delegate_->didAccelerate(a);
    }

private:
    AccelerometerDelegate* delegate_ = nullptr;
};

} // namespace eng
