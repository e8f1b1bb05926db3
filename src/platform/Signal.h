#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// Listens for as long as it is kept. Assigning another one, or `{}`, ends the listening at once.
class [[nodiscard]] Listener {
public:
    struct Link {
        bool listening = true;
    };

    Listener() = default;
    explicit Listener(std::shared_ptr<Link> link) : link_(std::move(link)) {}
    Listener(Listener&&) noexcept = default;
    Listener& operator=(Listener&& other) noexcept {
        if (this != &other) {
            stop();
            link_ = std::move(other.link_);
        }
        return *this;
    }
    ~Listener() { stop(); }

    void stop() {
        if (link_) link_->listening = false;
        link_.reset();
    }
    explicit operator bool() const { return link_ && link_->listening; }

private:
    std::shared_ptr<Link> link_;
};

/// Calls its handlers in the order in which they were added. A handler may add handlers (they hear the next
/// emission), drop any (they are not called again), and destroy its own listener, its owner or the signal.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (const auto& slot : slots_) slot->listening = false;
        // Each emission under way keeps the handler that it is calling, and stops when it returns.
        for (Emission* emission = emitting_; emission; emission = emission->outer) {
            emission->gone = true;
            emission->calling = slots_[emission->index];
        }
    }

    Listener listen(Handler handler) { return Listener(add(std::move(handler))); }

    /// Listens for as long as the signal lives: for a handler of the object that owns the signal.
    void always(Handler handler) { add(std::move(handler)); }

    /// Listens to the next emission only.
    Listener once(Handler handler) {
        const auto slot = add(std::move(handler));
        slot->once = true;
        return Listener(slot);
    }

    void emit(Args... args) {
        Emission emission(*this);
        // Only the outermost emission prunes, so that the slots keep their places while any goes through them; those
        // added meanwhile lie beyond the end and hear the next one.
        if (!emission.outer) prune();
        for (std::size_t index = 0, end = slots_.size(); index < end; ++index) {
            Slot& slot = *slots_[index];
            if (!slot.listening) continue;
            if (slot.once) slot.listening = false;
            emission.index = index;
            slot.handler(args...);
            if (emission.gone) return;
        }
    }

private:
    struct Slot : Listener::Link {
        Handler handler;
        bool once = false;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    /// Lives on the stack of `emit`, so that emitting copies no list of handlers.
    struct Emission {
        explicit Emission(Signal& theSignal) : signal(theSignal), outer(theSignal.emitting_) {
            signal.emitting_ = this;
        }
        Emission(const Emission&) = delete;
        ~Emission() {
            if (!gone) signal.emitting_ = outer;
        }

        Signal& signal;
        Emission* const outer;
        std::size_t index = 0;
        /// Set when a handler destroyed the signal.
        bool gone = false;
        std::shared_ptr<Slot> calling;
    };

    std::shared_ptr<Slot> add(Handler handler) {
        if (!emitting_) prune();
        slots_.push_back(std::make_shared<Slot>());
        slots_.back()->handler = std::move(handler);
        return slots_.back();
    }
    void prune() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->listening; });
    }

    Slots slots_;
    Emission* emitting_ = nullptr;
};

}
