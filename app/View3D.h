// SPDX-License-Identifier: MIT
// The main window: a toolbar of picture buttons above an OpenGL drawing panel that shows the
// relief map. It owns the rendering context, the view state and the overlay layers, and draws
// a frame on every paint and after every navigation action.
#pragma once

#include <cstdint>
#include <memory>

#include "scene/Layer.h"
#include "toolkit/Backend.h"
#include "toolkit/Form.h"
#include "toolkit/FormClass.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

class ButtonManager;
class KeyNavigation;
class PointerNavigation;
class TownPicker;
class View3DButtonActionProcessor;
class TForm3DView;

// The drawing panel: its native window carries the rendering context; every paint of it asks
// the main window for a frame.
class TOpenGLPanel : public tk::TPanel {
 public:
  ~TOpenGLPanel() override;
  explicit TOpenGLPanel(tk::TComponent* AOwner);  // draws nothing: no view
  TOpenGLPanel(tk::TComponent* AOwner, TForm3DView* view);

 protected:
  void Paint() override;  // replaces the panel's own painting: no bevel, no background

 private:
  TForm3DView* FView = nullptr;  // not owned
};

class TForm3DView : public tk::TForm {
 public:
  // Bound to the controls of the form description, by name, in creation order.
  tk::TPanel* PanelReliefToolbar = nullptr;
  tk::TImage* ImageReliefToolbar = nullptr;
  tk::TImage* Image1LeftActive = nullptr;
  tk::TImage* Image1BottomActive = nullptr;
  tk::TImage* Image1CenterBottomActive = nullptr;
  tk::TImage* Image1RightActive = nullptr;
  tk::TImage* Image1CenterTopActive = nullptr;
  tk::TImage* Image1TopActive = nullptr;
  tk::TImage* Image2CenterActive = nullptr;
  tk::TImage* Image3CenterBottomActive = nullptr;
  tk::TImage* Image3BottomActive = nullptr;
  tk::TImage* Image3CenterTopActive = nullptr;
  tk::TImage* Image3LeftActive = nullptr;
  tk::TImage* Image3RightActive = nullptr;
  tk::TImage* Image3TopActive = nullptr;
  tk::TImage* Image3Top = nullptr;
  tk::TImage* Image3LeftTop = nullptr;
  tk::TImage* Image3RightTop = nullptr;
  tk::TImage* Image3Left = nullptr;
  tk::TImage* Image3Right = nullptr;
  tk::TImage* Image3CenterTop = nullptr;
  tk::TImage* Image3CenterBottom = nullptr;
  tk::TImage* Image3LeftBottom = nullptr;
  tk::TImage* Image3Bottom = nullptr;
  tk::TImage* Image3RightBottom = nullptr;
  tk::TImage* Image2Center = nullptr;
  tk::TImage* Image1TopLeft = nullptr;
  tk::TImage* Image1Top = nullptr;
  tk::TImage* Image1TopRight = nullptr;
  tk::TImage* Image1Left = nullptr;
  tk::TImage* Image1CenterTop = nullptr;
  tk::TImage* Image1Right = nullptr;
  tk::TImage* Image1CenterBottom = nullptr;
  tk::TImage* Image1BottomLeft = nullptr;
  tk::TImage* Image1Bottom = nullptr;
  tk::TImage* Image1BottomRight = nullptr;
  tk::TPanel* PanelDisplay = nullptr;
  tk::TImage* ImageLogo = nullptr;

  explicit TForm3DView(tk::TComponent* AOwner);
  ~TForm3DView() override;

  void FormPaint(tk::TObject* Sender);
  void FormResize(tk::TObject* Sender);

  void InitGL();
  void LoadScene();
  void DrawScene();

  // Navigation: group 10 rotates, 20 resets, 30 pans and zooms; the index is the position in
  // the pad (0 top, 1 left, 2 centre top, 3 centre bottom, 4 right, 5 bottom). Always redraws.
  void ApplyAction(int group, int index);
  void ResetView();
  void IncRotX();
  void DecRotX();
  void IncRotY();
  void DecRotY();
  void IncRotZ();
  void DecRotZ();
  void IncPosX();
  void DecPosX();
  void IncPosY();
  void DecPosY();
  void IncPosZ();
  void DecPosZ();

  static const tk::TFormClass& FormClass();

  // Read-only views of the state, for those who check the window (tests, tools).
  struct ViewState {
    int RotX, RotY, RotZ;
    double PosZ, PosY, PosX;
    double StepX, StepY, StepZ;
    friend bool operator==(const ViewState&, const ViewState&) = default;
  };
  ViewState View() const { return {FRotX, FRotY, FRotZ, FPosZ, FPosY, FPosX, FStepX, FStepY, FStepZ}; }
  const PtrArray<Layer>& Layers() const { return FLayers; }
  std::uint32_t TerrainList() const { return FTerrainList; }
  TOpenGLPanel* GLPanel() const { return FGLPanel; }
  const ButtonManager* Buttons() const { return FButtonManager.get(); }
  const PointerNavigation* Hand() const { return FPointerNavigation.get(); }
  const KeyNavigation* Keys() const { return FKeyNavigation.get(); }
  const TownPicker* Towns() const { return FTownPicker.get(); }
  tk::TDCHandle DC() const { return FDC; }
  tk::TRCHandle RC() const { return FRC; }
  // Whether a rendering context is current, so that frames reach the display.
  bool Rendering() const { return FRendering; }

 private:
  void ReleaseResources();  // the destructor's steps before the controls go; safe when partly built
  void DeleteLayers();      // their display lists, then the records

  tk::TDCHandle FDC = 0;
  tk::TRCHandle FRC = 0;
  TOpenGLPanel* FGLPanel = nullptr;  // owned by PanelDisplay
  std::unique_ptr<ButtonManager> FButtonManager;
  View3DButtonActionProcessor* FActionProcessor = nullptr;  // owned by the button manager
  // The mouse on the map and the keyboard, beside the toolbar and through the same operations.
  std::unique_ptr<PointerNavigation> FPointerNavigation;
  std::unique_ptr<KeyNavigation> FKeyNavigation;  // uses the action processor
  // The towns' names under the pointer: read beside the loader, placed after every frame with
  // the matrices worked out from the view and the viewport's size that FormResize last set.
  std::unique_ptr<TownPicker> FTownPicker;
  int FViewportWidth = 0, FViewportHeight = 0;  // 0 until the first FormResize
  std::int32_t FPixelFormat = 0;
  std::uint32_t FTerrainList = 0;
  bool FRendering = false;  // InitGL made FRC current
  PtrArray<Layer> FLayers{true};
  std::int32_t FRotX = 0;
  std::int32_t FRotY = 0;
  std::int32_t FRotZ = 0;
  double FPosZ = 0;
  double FPosY = 0;
  double FPosX = 0;
  double FStepX = 0;
  double FStepY = 0;
  double FStepZ = 0;
};

// The one main window; set by the application while the window is built, null if that fails.
extern TForm3DView* Form3DView;
