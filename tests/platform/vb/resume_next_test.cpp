/*
 * Checks that vb::ResumeNext runs a callable and handles a vb::RuntimeError by abandoning the rest
 * of the callable and returning false. It returns true when the callable completes and lets any
 * other exception through.
 */
#include "platform/vb/resume_next.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(ResumeNext, PassesOverTheRuntimesErrorsAndGoesOn) {
    std::vector<std::string> ran;
    EXPECT_FALSE(vb::ResumeNext([&] {
        ran.push_back("before");
        vb::Raise(vb::err::FileNotFound);
        ran.push_back("after");
    }));
    EXPECT_TRUE(vb::ResumeNext([&] { ran.push_back("next step"); }));
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "next step"}));
}

TEST(ResumeNext, LetsFaultsOfTheProgramThrough) {
    const std::string empty;
    // Standard library and user exceptions are not runtime errors, so they must propagate.
    EXPECT_THROW(vb::ResumeNext([&] { (void)empty.at(3); }), std::out_of_range);
    EXPECT_THROW(vb::ResumeNext([] { throw std::logic_error("fault"); }), std::logic_error);
    struct NotAnError {};
    EXPECT_THROW(vb::ResumeNext([] { throw NotAnError{}; }), NotAnError);
}

}  // namespace
