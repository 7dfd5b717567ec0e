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
        : calls_(Find<Calls>("quorval_share_calls")),
          callsOf_(Find<CallsOf>("quorval_share_calls_of")),
          kinds_(Find<Kinds>("quorval_share_kinds")),
          kindName_(Find<KindName>("quorval_share_kind_name")),
          reset_(Find<Reset>("quorval_share_reset")),
          watch_(Find<Watch>("quorval_share_watch")),
          delay_(Find<Delay>("quorval_share_delay")) {}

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
    using Calls = unsigned long long (*)();
    using CallsOf = unsigned long long (*)(int);
    using Kinds = int (*)();
    using KindName = const char* (*)(int);
    using Reset = void (*)();
    using Watch = void (*)(const char*);
    using Delay = void (*)(long);

    template <typename F>
    static F Find(const char* name) {
        return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }

    Calls calls_;
    CallsOf callsOf_;
    Kinds kinds_;
    KindName kindName_;
    Reset reset_;
    Watch watch_;
    Delay delay_;
};

}  // namespace bench
