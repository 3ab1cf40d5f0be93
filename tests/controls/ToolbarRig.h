// SPDX-License-Identifier: MIT
// A small toolbar on the headless backend for driving the button manager through the toolkit's
// real mouse routing: a click button, two neighbouring repeat buttons and a decoration, each
// button a normal picture over its highlighted twin, as the main window lays them out.
#pragma once

#include <memory>
#include <vector>

#include "controls/ButtonManager.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"
#include "toolkit/headless/HeadlessBackend.h"

// Records the ids it is given; optionally spends fake time on each, like a slow redraw.
class RecordingProcessor : public IButtonActionProcessor {
 public:
  RecordingProcessor(std::vector<int>& log, int& destroyed) : FLog(log), FDestroyed(destroyed) {}
  ~RecordingProcessor() override { ++FDestroyed; }
  int ProcessAction(int id) override;
  tk::THeadlessBackend* Clock = nullptr;
  int CostMs = 0;

 private:
  std::vector<int>& FLog;
  int& FDestroyed;
};

class TToolbarForm : public tk::TForm {
 public:
  explicit TToolbarForm(tk::TComponent* owner);
  tk::TPanel* Toolbar = nullptr;
  tk::TImage* ClickActive = nullptr;  // every highlighted picture comes first: it lies underneath
  tk::TImage* RepeatActive = nullptr;
  tk::TImage* NeighbourActive = nullptr;
  tk::TImage* Click = nullptr;
  tk::TImage* Repeat = nullptr;
  tk::TImage* Neighbour = nullptr;
  tk::TImage* Decoration = nullptr;
};

class ToolbarRig {
 public:
  static constexpr int kClickId = 20;
  static constexpr int kRepeatId = 32;
  static constexpr int kNeighbourId = 33;

  explicit ToolbarRig(bool withProcessor = true);
  ~ToolbarRig();

  // Pointer work, each delivered at once. Positions are in the picture's own coordinates.
  void MoveTo(const tk::TImage* picture, int x, int y);
  void MoveOff();  // onto the decoration: on the toolbar but on no button
  void Press(tk::TMouseButton button = tk::mbLeft);
  void Release(tk::TMouseButton button = tk::mbLeft);
  void Wait(int ms);  // the fake clock moves on; due ticks run
  void Process();

  tk::TApplication App;
  tk::THeadlessBackend& Screen;
  TToolbarForm* Form = nullptr;
  std::vector<int> Actions;
  int ProcessorsDestroyed = 0;
  RecordingProcessor* Processor = nullptr;  // owned by the manager
  std::unique_ptr<ButtonManager> Manager;
};
