// A seeded random run of user actions on the main dialog and its Tools windows; the form keeps
// its rules throughout, and each open Tools window shows the form's case.
// TORVEX_MONKEY_SEED and TORVEX_MONKEY_ACTIONS choose the run (scripts/monkey runs long ones).
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <iostream>

#include "tests/monkey/FormMonkey.h"

namespace {

constexpr std::uint64_t kDefaultSeed = 20261215;
constexpr long kDefaultActions = 3000;

template <typename Number>
Number FromEnvironment(const char* name, Number fallback) {
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? static_cast<Number>(value) : fallback;
}

// The offscreen platform cannot raise a window or take its size hints, and says so each time a
// Tools window opens; the rest of Qt's messages pass.
QtMessageHandler g_qtMessages = nullptr;

void DropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QStringLiteral("This plugin does not support ")))
        g_qtMessages(type, context, text);
}

TEST(FormMonkey, KeepsTheFormConsistentThroughoutARandomRun) {
    g_qtMessages = qInstallMessageHandler(DropPlatformNotices);
    const auto seed = FromEnvironment<std::uint64_t>("TORVEX_MONKEY_SEED", kDefaultSeed);
    const auto actions = FromEnvironment<long>("TORVEX_MONKEY_ACTIONS", kDefaultActions);
    torvex::monkey::FormMonkey monkey(seed);
    const auto failure = monkey.Run(actions);
    EXPECT_FALSE(failure.has_value()) << *failure;
    std::cout << monkey.Summary() << '\n';
    qInstallMessageHandler(g_qtMessages);
}

}  // namespace
