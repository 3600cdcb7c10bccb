// Timed behaviour written top to bottom, as a coroutine that a component owns and starts:
//
//     Sequence Door::CloseLater(float delay) {
//         co_await Seconds(delay);
//         co_await SlideShut();  // another sequence, run to its end
//     }
//     Start(CloseLater(2));
//
// Take parameters by value, hold only `Ref`s across a wait, and never make a capturing lambda a
// coroutine: its captures are gone by the first wait.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

/// What a suspended sequence is waiting for. Every wait lasts until the next frame at least,
/// except `EndOfFrame`.
struct SequenceWait {
    enum class Kind : std::uint8_t { GameSeconds, RealSeconds, EndOfFrame, OtherSequence };

    Kind kind = Kind::GameSeconds;
    float seconds = 0;
    std::uint64_t other = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> sleeper) const noexcept;
    void await_resume() const noexcept {}
};

inline SequenceWait Seconds(float seconds) {
    return {SequenceWait::Kind::GameSeconds, seconds};
}
inline SequenceWait RealSeconds(float seconds) {
    return {SequenceWait::Kind::RealSeconds, seconds};
}
/// Comes at any time scale, 0 included.
inline SequenceWait NextFrame() {
    return RealSeconds(0);
}
inline SequenceWait EndOfFrame() {
    return {SequenceWait::Kind::EndOfFrame};
}

/// Names a started sequence, to stop it or to wait for it. Safe to keep after it has ended.
struct SequenceHandle {
    std::uint64_t id = 0;

    bool IsRunning() const;
    void Stop() const;
    SequenceWait operator co_await() const { return {SequenceWait::Kind::OtherSequence, 0, id}; }
};

/// Does nothing until it is given to `Component::Start` or awaited by another sequence.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept {
            return finished.promise().caller;
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { failure = std::current_exception(); }

        // Frames are recycled: bullets and effects start sequences hundreds of times a second.
        static void* operator new(std::size_t size);
        static void operator delete(void* memory, std::size_t size);
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Sequence() {
        if (frame) {
            frame.destroy();
        }
    }

    bool await_ready() const noexcept { return !frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame && frame.promise().failure) {
            std::rethrow_exception(frame.promise().failure);
        }
    }

private:
    friend class Scheduler;

    explicit Sequence(Frame body) : frame(body) {}

    Frame frame;
};
