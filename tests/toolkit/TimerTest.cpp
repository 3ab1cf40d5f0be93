// SPDX-License-Identifier: MIT
// The repeating timer on the fake clock: ticks fall due one interval apart, and those that fall
// due while the loop is busy make a single tick.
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
