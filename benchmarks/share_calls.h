#pragma once

// The counts of the share shim (share_shim.cpp) when it is preloaded into this process; without
// it every count is zero and Present() is false.

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace bench {

class ShareCalls {
public:
    ShareCalls()
        : calls_(Find<CallsFunction>("quorval_share_calls")),
          callsOf_(Find<CallsOfFunction>("quorval_share_calls_of")),
          kinds_(Find<KindsFunction>("quorval_share_kinds")),
          kindName_(Find<KindNameFunction>("quorval_share_kind_name")),
          reset_(Find<ResetFunction>("quorval_share_reset")),
          watch_(Find<WatchFunction>("quorval_share_watch")),
          delay_(Find<DelayFunction>("quorval_share_delay")) {}

    bool Present() const { return calls_ != nullptr; }

    // Counts the calls on `folder` (and waits before each when a delay is set).
    void Watch(const std::filesystem::path& folder) const {
        if (watch_) watch_(folder.c_str());
    }
    void Delay(long microseconds) const {
        if (delay_) delay_(microseconds);
    }
    void Reset() const {
        if (reset_) reset_();
    }
    unsigned long long Calls() const { return calls_ ? calls_() : 0; }

    // The calls by kind, "pread 12, lock 4, ...", the kinds with none left out.
    std::string ByKind() const {
        std::string text;
        if (!kinds_) return text;
        for (int kind = 0; kind < kinds_(); ++kind) {
            if (const unsigned long long count = callsOf_(kind); count > 0)
                text += (text.empty() ? "" : ", ") + std::string(kindName_(kind)) + " " + std::to_string(count);
        }
        return text;
    }

private:
    using CallsFunction = unsigned long long (*)();
    using CallsOfFunction = unsigned long long (*)(int);
    using KindsFunction = int (*)();
    using KindNameFunction = const char* (*)(int);
    using ResetFunction = void (*)();
    using WatchFunction = void (*)(const char*);
    using DelayFunction = void (*)(long);

    template <typename F>
    static F Find(const char* name) {
        return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }

    CallsFunction calls_;
    CallsOfFunction callsOf_;
    KindsFunction kinds_;
    KindNameFunction kindName_;
    ResetFunction reset_;
    WatchFunction watch_;
    DelayFunction delay_;
};

}  // namespace bench
