// SPDX-License-Identifier: MIT
// The repeating timer on the fake clock: ticks fall due one interval apart, and those that fall
// due while the loop is busy make a single tick.
#include <memory>
#include <string>
#include <vector>

#include "ToolkitTest.h"
#include "toolkit/Timer.h"

namespace toolkit_test {
namespace {

class TimerTest : public ToolkitTest {
 protected:
  TimerTest() {
    Timer.SetEnabled(false);
    Timer.SetInterval(30);
    Timer.OnTimer = tk::TNotifyEvent(this, &TimerTest::Tick);
  }
  void Tick(tk::TObject*) {
    TickTimes.push_back(Screen.NowMs());
    Screen.Advance(HandlerMs);  // the handler's own duration
  }
  // Advances the clock step by step, letting the loop run after each step.
  void RunFor(std::int64_t ms, std::int64_t step) {
    for (std::int64_t t = 0; t < ms; t += step) {
      Screen.Advance(step);
      App.ProcessMessages();
    }
  }

  tk::TTimer Timer{nullptr};
  std::int64_t HandlerMs = 0;
  std::vector<std::int64_t> TickTimes;
};

TEST_F(TimerTest, TicksOneIntervalAfterEnablingThenOnePerInterval) {
  Timer.SetEnabled(true);
  RunFor(100, 1);
  EXPECT_EQ(TickTimes, (std::vector<std::int64_t>{30, 60, 90}));
}

TEST_F(TimerTest, AHandlerShorterThanTheIntervalKeepsTheFullRate) {
  HandlerMs = 20;
  Timer.SetEnabled(true);
  while (Screen.NowMs() < 100) {
    Screen.Advance(1);
    App.ProcessMessages();
  }
  EXPECT_EQ(TickTimes, (std::vector<std::int64_t>{30, 60, 90}));  // not 30, 80, 130
}

TEST_F(TimerTest, SlowHandlerLowersTheRateAndNeverBuildsABacklog) {
  HandlerMs = 100;  // far longer than the interval
  Timer.SetEnabled(true);
  Screen.Advance(30);
  App.ProcessMessages();  // tick at 30, returns at 130: the ticks due meanwhile make one
  EXPECT_EQ(TickTimes, std::vector<std::int64_t>{30});
  App.ProcessMessages();  // at once: one tick per handler run
  App.ProcessMessages();
  EXPECT_EQ(TickTimes, (std::vector<std::int64_t>{30, 130, 230}));
  HandlerMs = 0;
  Screen.Advance(500);  // many intervals late: one tick, not a burst
  App.ProcessMessages();
  App.ProcessMessages();
  EXPECT_EQ(TickTimes, (std::vector<std::int64_t>{30, 130, 230, 830}));
  Screen.Advance(9);  // the next tick keeps the interval's step from the start: 840
  App.ProcessMessages();
  EXPECT_EQ(TickTimes.size(), 4u);
  Screen.Advance(1);
  App.ProcessMessages();
  EXPECT_EQ(TickTimes.back(), 840);
}

TEST_F(TimerTest, EnablingAgainRestartsTheInterval) {
  Timer.SetEnabled(true);
  RunFor(20, 10);
  Timer.SetEnabled(false);
  Timer.SetEnabled(true);  // at 20: due at 50
  RunFor(20, 10);
  EXPECT_TRUE(TickTimes.empty());
  RunFor(10, 10);
  EXPECT_EQ(TickTimes, std::vector<std::int64_t>{50});
}

TEST_F(TimerTest, DisabledOrZeroIntervalTimerNeverTicks) {
  RunFor(100, 10);
  Timer.SetInterval(0);
  Timer.SetEnabled(true);
  RunFor(100, 10);
  EXPECT_TRUE(TickTimes.empty());
}

TEST_F(TimerTest, HandlerMayDestroyItsTimer) {
  auto* own = new tk::TTimer(nullptr);
  own->SetInterval(10);
  struct Destroyer {
    tk::TTimer* Victim;
    void Tick(tk::TObject*) { delete Victim; }
  } destroyer{own};
  own->OnTimer = tk::TNotifyEvent(&destroyer, &Destroyer::Tick);
  Timer.SetEnabled(true);
  RunFor(40, 10);  // must not touch the deleted timer
  EXPECT_EQ(TickTimes.size(), 1u);
}

TEST_F(TimerTest, AHandlerMayDestroyOrRestartAnotherTimerDueInTheSameRound) {
  Timer.SetEnabled(true);
  auto* victim = new tk::TTimer(nullptr);
  victim->SetInterval(30);  // due with Timer, after it
  tk::TTimer restarted(nullptr);
  restarted.SetInterval(30);
  struct Handler {
    tk::TTimer* Victim;
    tk::TTimer* Restarted;
    std::vector<std::string> Ticks;
    void First(tk::TObject*) {
      Ticks.push_back("first");
      if (!Victim) return;
      delete Victim;
      Victim = nullptr;
      Restarted->SetEnabled(false);
      Restarted->SetEnabled(true);  // due one interval from now, not now
    }
    void Other(tk::TObject*) { Ticks.push_back("other"); }
  } handler{victim, &restarted, {}};
  Timer.OnTimer = tk::TNotifyEvent(&handler, &Handler::First);
  victim->OnTimer = tk::TNotifyEvent(&handler, &Handler::Other);
  restarted.OnTimer = tk::TNotifyEvent(&handler, &Handler::Other);
  Screen.Advance(30);
  App.ProcessMessages();
  EXPECT_EQ(handler.Ticks, std::vector<std::string>{"first"});
  Screen.Advance(29);
  App.ProcessMessages();
  EXPECT_EQ(handler.Ticks.size(), 1u);
  Screen.Advance(1);  // 60: both due again
  App.ProcessMessages();
  EXPECT_EQ(handler.Ticks, (std::vector<std::string>{"first", "first", "other"}));
}

TEST(TimerLifetimeTest, ATimerMayOutliveItsApplication) {
  std::unique_ptr<tk::TTimer> timer;
  {
    tk::TApplication app;
    tk::InstallHeadlessBackend(app);
    timer = std::make_unique<tk::TTimer>(nullptr);
  }
  // Nothing left to tell: none of these may reach the application that is gone.
  timer->SetEnabled(false);
  timer->SetEnabled(true);
  timer->SetInterval(10);
  timer.reset();
}

TEST_F(TimerTest, RunSleepsUntilTheNearestTimer) {
  // Nothing but the timer happens: each of Run's waits takes the fake clock to the next tick.
  tk::TForm* main = nullptr;
  App.CreateForm(main);
  struct Closer {
    tk::TForm* Form;
    int Ticks = 0;
    void Tick(tk::TObject*) {
      if (++Ticks == 3) Form->Close();
    }
  } closer{main};
  Timer.OnTimer = tk::TNotifyEvent(&closer, &Closer::Tick);
  Timer.SetEnabled(true);
  App.Run();
  EXPECT_EQ(closer.Ticks, 3);
  EXPECT_EQ(Screen.NowMs(), 90);
}

}  // namespace
}  // namespace toolkit_test
