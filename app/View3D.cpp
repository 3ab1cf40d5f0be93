// SPDX-License-Identifier: MIT
#include "app/View3D.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <string>

#include "app/FixedGLState.h"
#include "app/KeyNavigation.h"
#include "app/NavigationActions.h"
#include "app/NavigationKeys.h"
#include "app/PixelFormatRequest.h"
#include "app/PointerNavigation.h"
#include "app/TownPicker.h"
#include "app/TownRecords.h"
#include "app/View3DButtonActionProcessor.h"
#include "controls/ButtonManager.h"
#include "scene/CompileScene.h"
#include "scene/Import.h"
#include "scene/ListNameUnavailable.h"
#include "scene/MemoryStream.h"
#include "toolkit/Application.h"
#include "toolkit/FloatingPoint.h"
#include "toolkit/GLContext.h"
#include "toolkit/Resources.h"

using namespace tk;

TForm3DView* Form3DView = nullptr;

namespace {

// The start view looks straight down on the map from 12 units; the steps never change.
constexpr double kStartPosZ = -12.0;
constexpr double kPanStep = 0.2;
constexpr double kZoomStep = 0.1;

}  // namespace

// --- TOpenGLPanel ---------------------------------------------------------------------------

TOpenGLPanel::~TOpenGLPanel() = default;

TOpenGLPanel::TOpenGLPanel(TComponent* AOwner) : TPanel(AOwner) {}

TOpenGLPanel::TOpenGLPanel(TComponent* AOwner, TForm3DView* view) : TOpenGLPanel(AOwner) { FView = view; }

void TOpenGLPanel::Paint() {
  if (!Visible() || !FView) return;
  FView->DrawScene();
  // Without a rendering context no frame reaches the window: it shows black, as a cleared one.
  if (!FView->Rendering()) Canvas().FillRect(ClientRect(), clBlack);
}

// --- TForm3DView ----------------------------------------------------------------------------

const TFormClass& TForm3DView::FormClass() {
  static const TFormClass info = TFormClass::Of<TForm3DView>("TForm3DView")
                                     .Field("PanelReliefToolbar", &TForm3DView::PanelReliefToolbar)
                                     .Field("ImageReliefToolbar", &TForm3DView::ImageReliefToolbar)
                                     .Field("Image1LeftActive", &TForm3DView::Image1LeftActive)
                                     .Field("Image1BottomActive", &TForm3DView::Image1BottomActive)
                                     .Field("Image1CenterBottomActive", &TForm3DView::Image1CenterBottomActive)
                                     .Field("Image1RightActive", &TForm3DView::Image1RightActive)
                                     .Field("Image1CenterTopActive", &TForm3DView::Image1CenterTopActive)
                                     .Field("Image1TopActive", &TForm3DView::Image1TopActive)
                                     .Field("Image2CenterActive", &TForm3DView::Image2CenterActive)
                                     .Field("Image3CenterBottomActive", &TForm3DView::Image3CenterBottomActive)
                                     .Field("Image3BottomActive", &TForm3DView::Image3BottomActive)
                                     .Field("Image3CenterTopActive", &TForm3DView::Image3CenterTopActive)
                                     .Field("Image3LeftActive", &TForm3DView::Image3LeftActive)
                                     .Field("Image3RightActive", &TForm3DView::Image3RightActive)
                                     .Field("Image3TopActive", &TForm3DView::Image3TopActive)
                                     .Field("Image3Top", &TForm3DView::Image3Top)
                                     .Field("Image3LeftTop", &TForm3DView::Image3LeftTop)
                                     .Field("Image3RightTop", &TForm3DView::Image3RightTop)
                                     .Field("Image3Left", &TForm3DView::Image3Left)
                                     .Field("Image3Right", &TForm3DView::Image3Right)
                                     .Field("Image3CenterTop", &TForm3DView::Image3CenterTop)
                                     .Field("Image3CenterBottom", &TForm3DView::Image3CenterBottom)
                                     .Field("Image3LeftBottom", &TForm3DView::Image3LeftBottom)
                                     .Field("Image3Bottom", &TForm3DView::Image3Bottom)
                                     .Field("Image3RightBottom", &TForm3DView::Image3RightBottom)
                                     .Field("Image2Center", &TForm3DView::Image2Center)
                                     .Field("Image1TopLeft", &TForm3DView::Image1TopLeft)
                                     .Field("Image1Top", &TForm3DView::Image1Top)
                                     .Field("Image1TopRight", &TForm3DView::Image1TopRight)
                                     .Field("Image1Left", &TForm3DView::Image1Left)
                                     .Field("Image1CenterTop", &TForm3DView::Image1CenterTop)
                                     .Field("Image1Right", &TForm3DView::Image1Right)
                                     .Field("Image1CenterBottom", &TForm3DView::Image1CenterBottom)
                                     .Field("Image1BottomLeft", &TForm3DView::Image1BottomLeft)
                                     .Field("Image1Bottom", &TForm3DView::Image1Bottom)
                                     .Field("Image1BottomRight", &TForm3DView::Image1BottomRight)
                                     .Field("PanelDisplay", &TForm3DView::PanelDisplay)
                                     .Field("ImageLogo", &TForm3DView::ImageLogo)
                                     .Handler("FormPaint", &TForm3DView::FormPaint)
                                     .Handler("FormResize", &TForm3DView::FormResize);
  return info;
}

TForm3DView::TForm3DView(TComponent* AOwner) : TForm(AOwner) {
  ReadForm(*this, "TFORM3DVIEW", FormClass());
  // FLayers is a member: constructed empty and owning before this body runs.
  try {
    FActionProcessor = new View3DButtonActionProcessor(this);
    FButtonManager = std::make_unique<ButtonManager>(FActionProcessor);

    FButtonManager->AddButton(Image1Top, Image1TopActive, kActionDecRotX, true);
    FButtonManager->AddButton(Image1Left, Image1LeftActive, kActionDecRotY, true);
    FButtonManager->AddButton(Image1CenterTop, Image1CenterTopActive, kActionIncRotZ, true);
    FButtonManager->AddButton(Image1CenterBottom, Image1CenterBottomActive, kActionDecRotZ, true);
    FButtonManager->AddButton(Image1Right, Image1RightActive, kActionIncRotY, true);
    FButtonManager->AddButton(Image1Bottom, Image1BottomActive, kActionIncRotX, true);
    FButtonManager->AddButton(Image2Center, Image2CenterActive, kActionReset, false);
    FButtonManager->AddButton(Image3Top, Image3TopActive, kActionIncPosY, true);
    FButtonManager->AddButton(Image3Left, Image3LeftActive, kActionDecPosX, true);
    FButtonManager->AddButton(Image3CenterTop, Image3CenterTopActive, kActionIncPosZ, true);
    FButtonManager->AddButton(Image3CenterBottom, Image3CenterBottomActive, kActionDecPosZ, true);
    FButtonManager->AddButton(Image3Right, Image3RightActive, kActionIncPosX, true);
    FButtonManager->AddButton(Image3Bottom, Image3BottomActive, kActionDecPosY, true);

    FGLPanel = new TOpenGLPanel(PanelDisplay, this);
    FGLPanel->SetParent(PanelDisplay);
    FGLPanel->SetAlign(alClient);
    FGLPanel->SetFullRepaint(true);
    FTownPicker = std::make_unique<TownPicker>();
    FGLPanel->OnHint = THintEvent(FTownPicker.get(), &TownPicker::PanelHint);

    InitGL();
    LoadScene();

    // Each pad button tells what it does, on both pictures of its pair.
    for (int i = 0; i < FButtonManager->ButtonCount(); ++i) {
      const ButtonInfo& button = FButtonManager->Button(i);
      button.Normal->SetHint(ActionTip(button.ActionId));
      button.Active->SetHint(ActionTip(button.ActionId));
    }
    FPointerNavigation = std::make_unique<PointerNavigation>(*this, *FGLPanel);
    FKeyNavigation = std::make_unique<KeyNavigation>(*this, *FActionProcessor);
  } catch (...) {
    // A partly built window gives back what it acquired; the controls go with the form.
    ReleaseResources();
    throw;
  }
}

TForm3DView::~TForm3DView() { ReleaseResources(); }

void TForm3DView::ReleaseResources() {
  FKeyNavigation.reset();
  FPointerNavigation.reset();
  if (FGLPanel) FGLPanel->OnHint = nullptr;
  FTownPicker.reset();
  // The manager deletes the action processor it was given.
  FButtonManager.reset();
  FActionProcessor = nullptr;
  if (FRC) {
    MakeCurrent(0, 0);
    DeleteContext(FRC);
    FRC = 0;
  }
  if (FDC) {
    ReleaseDC(*FGLPanel, FDC);
    FDC = 0;
  }
  // The display lists went with the rendering context; only the records remain.
  FLayers.Clear();
}

void TForm3DView::InitGL() {
  ResetView();
  FStepX = kPanStep;
  FStepY = kPanStep;
  FStepZ = kZoomStep;

  MaskFloatingPointExceptions();

  FDC = GetDC(*FGLPanel);

  const TPixelFormatDescriptor pfd = ViewerPixelFormat();
  FPixelFormat = ChoosePixelFormat(FDC, pfd);
  SetPixelFormat(FDC, FPixelFormat, pfd);

  // Without a context the GL calls below do nothing, and the window still works with a black
  // display; standard error tells once why.
  FRC = CreateContext(FDC);
  FRendering = MakeCurrent(FDC, FRC) && FRC != 0;
  if (!FRendering) {
    const std::string why = LastGLError();
    std::fprintf(stderr, "%s: no OpenGL rendering context could be made: %s\n", Application->ProgramName().c_str(),
                 why.empty() ? "the platform gave no reason" : why.c_str());
  }

  FTerrainList = FixGLState();
}

void TForm3DView::DeleteLayers() {
  for (Layer* layer : FLayers) glDeleteLists(layer->ListId, 1);
  FLayers.Clear();
}

void TForm3DView::LoadScene() {
  DeleteLayers();
  if (FTownPicker) FTownPicker->SetTowns({});

  const auto blob = FindResource("ID_DATA", "RCDATA");
  if (!blob) return;
  // Without display list names (no rendering context) there is nothing to compile into: the
  // scene is skipped, as a missing one is.
  if (FTerrainList == 0) return;

  MemoryStream stream(*blob);
  BinaryImport reader(stream);
  // The towns' names, which the loader reads past, told to the collector as it reads; no GL call.
  TownCollector towns;
  reader.Observer = &towns;
  try {
    // The terrain list (its stipple switched off first), then a layer per record.
    CompileScene(reader, FTerrainList, FLayers);
  } catch (const ListNameUnavailable&) {
    // Names ran out part way: none of the scene is drawn, not even the terrain compiled first.
    DeleteLayers();
    glNewList(FTerrainList, GL_COMPILE);
    glEndList();
    return;
  }
  if (FTownPicker) FTownPicker->SetTowns(std::move(towns.Towns()));

  DrawScene();
}

void TForm3DView::DrawScene() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushMatrix();
  glTranslated(FPosX, FPosY, FPosZ);
  glRotated(static_cast<double>(FRotX), 1.0, 0.0, 0.0);
  glRotated(static_cast<double>(FRotY), 0.0, 1.0, 0.0);
  glRotated(static_cast<double>(FRotZ), 0.0, 0.0, 1.0);

  // Overlays: unlit, and at equal depth the later one wins.
  glPolygonMode(GL_FRONT, GL_FILL);
  glPolygonMode(GL_BACK, GL_FILL);
  glEnable(GL_POINT_SMOOTH);
  glLineWidth(1.0f);
  glPointSize(3.0f);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_LIGHTING);
  for (const Layer* layer : FLayers) glCallList(layer->ListId);

  // The terrain, lit; it replaces an overlay fragment only where it is strictly nearer.
  glDepthFunc(GL_LESS);
  glEnable(GL_LIGHTING);
  glCallList(FTerrainList);

  glPopMatrix();
  glFlush();
  SwapBuffers(FDC);

  // Where this frame drew the towns, for the names under the pointer: worked out, not read back.
  if (FTownPicker && FViewportHeight > 0) FTownPicker->Project(MatricesOf(View(), FViewportWidth, FViewportHeight));
}

void TForm3DView::FormPaint(TObject*) { DrawScene(); }

void TForm3DView::FormResize(TObject*) {
  // The form reports sizes while its description is still being read, before the panel exists.
  if (!FGLPanel) return;
  const int w = FGLPanel->ClientWidth();
  const int h = FGLPanel->ClientHeight();
  FViewportWidth = w;
  FViewportHeight = h;
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const double aspect = h != 0 ? static_cast<double>(w) / static_cast<double>(h) : static_cast<double>(w);
  gluPerspective(60.0, aspect, 0.1, 1000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void TForm3DView::ApplyAction(int group, int index) {
  if (group == kResetGroup) {
    ResetView();
  } else {
    // Wide arithmetic: any two ints a caller passes select nothing rather than overflow.
    switch (static_cast<std::int64_t>(group) + index) {
      case kActionDecRotX: DecRotX(); break;
      case kActionDecRotY: DecRotY(); break;
      case kActionIncRotZ: IncRotZ(); break;
      case kActionDecRotZ: DecRotZ(); break;
      case kActionIncRotY: IncRotY(); break;
      case kActionIncRotX: IncRotX(); break;
      case kActionIncPosY: IncPosY(); break;
      case kActionDecPosX: DecPosX(); break;
      case kActionIncPosZ: IncPosZ(); break;
      case kActionDecPosZ: DecPosZ(); break;
      case kActionIncPosX: IncPosX(); break;
      case kActionDecPosY: DecPosY(); break;
      default: break;
    }
  }
  DrawScene();
}

void TForm3DView::ResetView() {
  FRotX = 0;
  FRotY = 0;
  FRotZ = 0;
  FPosX = 0.0;
  FPosY = 0.0;
  FPosZ = kStartPosZ;
}

void TForm3DView::IncRotX() { ++FRotX; }
void TForm3DView::DecRotX() { --FRotX; }
void TForm3DView::IncRotY() { ++FRotY; }
void TForm3DView::DecRotY() { --FRotY; }
void TForm3DView::IncRotZ() { ++FRotZ; }
void TForm3DView::DecRotZ() { --FRotZ; }
void TForm3DView::IncPosX() { FPosX += FStepX; }
void TForm3DView::DecPosX() { FPosX -= FStepX; }
void TForm3DView::IncPosY() { FPosY += FStepY; }
void TForm3DView::DecPosY() { FPosY -= FStepY; }
void TForm3DView::IncPosZ() { FPosZ += FStepZ; }
void TForm3DView::DecPosZ() { FPosZ -= FStepZ; }
