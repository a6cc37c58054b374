/*
 * Raises real SIGINT signals to check that the catcher takes one, then falls back to the default
 * action, and that it leaves an ignored signal ignored.
 */
#include "app/interrupt_signal.h"

#include <gtest/gtest.h>

#include <csignal>

namespace zol {
namespace {

void (*CurrentHandler())(int) {
  struct sigaction now {};
  // With a null new action sigaction only reports the current one, so asking changes nothing.
  sigaction(SIGINT, nullptr, &now);
  return now.sa_handler;
}

TEST(InterruptSignalCatcher, TheFirstIsNotedTheSecondEndsTheProcess) {
  {
    InterruptSignalCatcher catcher;
    EXPECT_FALSE(InterruptSignalled());
    std::raise(SIGINT);
    EXPECT_TRUE(InterruptSignalled());
    // A second SIGINT now meets the default action: the process ends.
    EXPECT_EQ(SIG_DFL, CurrentHandler());
  }
  EXPECT_EQ(SIG_DFL, CurrentHandler());
}

TEST(InterruptSignalCatcher, AnIgnoredSignalStaysIgnored) {
  std::signal(SIGINT, SIG_IGN);
  {
    InterruptSignalCatcher catcher;
    std::raise(SIGINT);
    EXPECT_FALSE(InterruptSignalled());
  }
  EXPECT_EQ(SIG_IGN, CurrentHandler());
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace
}  // namespace zol
