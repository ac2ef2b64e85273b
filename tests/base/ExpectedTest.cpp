#include "base/Expected.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace torvex {
namespace {

using Text = Expected<std::string, std::string>;

// A value and an error of the same type must not be taken for each other.
TEST(Expected, KeepsAValueAndAnErrorOfOneTypeApart) {
    const Text value = std::string("42");
    const Text error = Unexpected(std::string("42"));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, "42");
    ASSERT_FALSE(error.has_value());
    EXPECT_EQ(error.error(), "42");
}

TEST(Expected, TakesAnErrorOfAConvertibleType) {
    const Text error = Unexpected("no file");
    ASSERT_FALSE(error);
    EXPECT_EQ(error.error(), "no file");
}

TEST(Expected, HandsOutAValueThatCanOnlyBeMoved) {
    Expected<std::unique_ptr<int>, std::string> made = std::make_unique<int>(7);
    ASSERT_TRUE(made);
    EXPECT_EQ(**made, 7);
    const std::unique_ptr<int> taken = std::move(made).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 7);
}

TEST(Expected, ReachesMembersOfItsValue) {
    const Text value = std::string("abc");
    EXPECT_EQ(value->size(), 3u);
}

// Reading the value of a failure is the caller's fault: it is reported, never undefined.
TEST(Expected, RefusesToHandOutTheValueOfAFailure) {
    const Text failed = Unexpected(std::string("why"));
    EXPECT_THROW((void)failed.value(), BadExpectedAccess);
    EXPECT_THROW((void)*failed, BadExpectedAccess);
    const Expected<void, std::string> failedStep = Unexpected(std::string("why"));
    EXPECT_THROW(failedStep.value(), BadExpectedAccess);
}

TEST(ExpectedVoid, SucceedsUntilGivenAnError) {
    Expected<void, std::string> step;
    EXPECT_TRUE(step.has_value());
    EXPECT_NO_THROW(step.value());
    step = Unexpected("disk full");
    ASSERT_FALSE(step.has_value());
    EXPECT_EQ(step.error(), "disk full");
}

}  // namespace
}  // namespace torvex
