// The 3D view of the current box: draws the box manager's blocks with lights, fog, textures
// and outlines into an OpenGL widget (compatibility profile, fixed-function pipeline), turns,
// moves and zooms the view under mouse, wheel and keyboard, highlights the block under the
// pointer, hides a block on double-click, can show a room, axes and light markers, rotates
// by itself on request, and captures a frame with a caption and a tiled watermark.
#pragma once

#include "TBlockCache.h"
#include "TCamera.h"
#include "model/MessageSink.h"
#include "model/TBoxObject.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QSet>
#include <QTimer>

#include <array>

class TBoxManager;

class T3DScene : public QOpenGLWidget {
    Q_OBJECT
public:
    using Vec4 = std::array<float, 4>;

    // APath: the program folder, ending with '/', where Data/ holds the textures.
    explicit T3DScene(const QString& APath, QWidget* parent = nullptr);
    ~T3DScene() override;

    // Whether this machine can give the scene an OpenGL context at all. Creating the widget
    // where it cannot (no display, the offscreen platform) would take the program down, so
    // the window asks first.
    static bool OpenGLAvailable();
    // Whether the window system platform in use can show an OpenGL widget at all.
    static bool PlatformShowsOpenGLWidgets();
    // The surface format the scene asks for: double-buffered, 8-bit channels, 24-bit depth,
    // 8-bit stencil, OpenGL 3.0 compatibility profile.
    static QSurfaceFormat RequestedFormat();
    // Tells the user, once in the program's life, that the 3D view cannot be shown.
    static void ReportInitError();
    static bool InitErrorReported();

    void SetBoxManager(TBoxManager* manager) { FManager = manager; }
    TBoxManager* BoxManager() const { return FManager; }

    TCamera& Camera() { return FCamera; }
    const TBoxObject& CursorObj() const { return FCursorObj; }

    bool Init() const { return FInit; }
    bool Contour() const { return FContour; }
    void SetContour(bool Value);
    bool ShowDebug() const { return FShowDebug; }
    void SetShowDebug(bool Value) { FShowDebug = Value; }
    bool ShowCursor() const { return FShowCursor; }
    void SetShowCursor(bool Value) { FShowCursor = Value; }
    bool ShowAxis() const { return FShowAxis; }
    void SetShowAxis(bool Value) { FShowAxis = Value; }
    bool ShowArea() const { return FShowArea; }
    void SetShowArea(bool Value) { FShowArea = Value; }
    bool Focused() const { return FFocused; }
    void SetFocused(bool Value) { FFocused = Value; }
    bool AutoRotate() const { return FTimerAR.isActive(); }
    void SetAutoRotate(bool Value);
    QString Path() const { return FPath; }
    QString DebugInfo() const { return FDebugInfo; }
    uint16_t MaxFPS() const { return FMaxFPS; }
    // Frames per second of the frame timer: its interval becomes 1000 div Value ms.
    void SetMaxFPS(uint16_t Value);
    int FrameInterval() const { return FTimerDraw.interval(); }
    bool FrameTimerActive() const { return FTimerDraw.isActive(); }

    // Draws from the prepared geometry (the default) or block by block, as the benchmark
    // compares.
    void SetGeometryCache(bool Value) { FUseCache = Value; }
    const TBlockCache& GeometryCache() const { return FCache; }
    // Leaves the blocks hidden behind nearer ones out of the prepared geometry's frames (the
    // default), or draws them all, as the benchmark and the tests compare.
    void SetHiddenBlockCulling(bool Value) { FCache.SetCulling(Value); }
    // Draws the prepared geometry with the scene's own GLSL programs where the context can
    // run them (the default), or with the fixed-function pipeline, as a context without GLSL
    // does.
    void SetOwnShading(bool Value) { FUseShading = Value; }
    // Whether the prepared geometry is drawn with the scene's own programs now.
    bool OwnShading() const { return FUseShading && FShading.Ready(); }

    // Frame timer on / off (the 3D view shown / hidden).
    void Start();
    void Stop();
    // Asks for a frame.
    void Repaint();
    // "Сброс перемещений": no translation, and the eye backed off to show the whole model.
    void ResetTrans();
    // Draws one frame now, into the widget's framebuffer.
    void RenderNow();
    // Mouse at (X, Y) pixels from the top-left corner: turns the view while dragging,
    // otherwise picks the block under the pointer and selects it.
    void MouseMove(int X, int Y);
    // Hides the block under the 3D cursor, if any.
    void DblClick();
    // Renders a frame of the snapshot size, away from the window and without the hover
    // highlight, with the caption SDesc and the watermark, and saves it as a JPEG.
    // The snapshot picture with its caption, drawn at the snapshot size; null when the view
    // cannot draw one.
    QImage CaptureScreenShot(const QString& SDesc);
    // The same picture written as a JPEG file; false when it was not written.
    bool SaveScreenShot(const QString& FileName, const QString& SDesc);
    // The size of a snapshot in pixels (1600 × 1200 unless set).
    QSize SnapshotSize() const { return FSnapshotSize; }
    void SetSnapshotSize(QSize Value);
    // The last captured picture.
    const QImage& ScreenShot() const { return SSBMP; }
    // Reads the colour of window pixel (X, Y) from the top-left, of the last frame drawn.
    QColor PixelAt(int X, int Y);
    // Where scene point P lands in the window (pixels from the top-left) in the last frame,
    // after the model translation of the box manager.
    QPointF Project(float x, float y, float z) const;

signals:
    // A frame was drawn on the widget (the debug label shows DebugInfo then).
    void FrameDrawn();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitOpenGL();
    void SetupState();
    void LoadTextures();
    // Shows the messages once the event loop runs again, after the OpenGL set-up.
    void ShowAfterSetUp(const QList<Message>& messages);
    void SetLightPositions();
    void RenderFrame(QSize size);
    bool RenderCapture();
    void StepCamera();
    void FollowCalculation();
    void FitModel();
    float ModelRadius() const;
    float ZoomToShowModel() const;
    Vec4 LightPosition(int i) const;
    void PollKeys();
    void DrawBlocks();
    TBlockCache::Point EyeInModel() const;
    void DrawHighlight(const TBoxObject& block);
    void DrawArea();
    void DrawAxis();
    void DrawLightMarkers();
    void Capture();
    void SetCameraActive(bool Value);
    GLuint TextureOf(TMaterial material) const;
    int DevicePixels(double v) const;

    TBoxObject FCursorObj;
    bool FScreenSucsses = false;
    QString FScreenDesc;
    bool FContour = true;
    float d1 = 10, d2 = 200, d3 = 0.2f, d4 = 1;
    std::array<Vec4, 5> FLightPosition;
    Vec4 FLightDiffusionL1, FLightDiffusionL2, FLightAmbient;
    std::array<float, 3> FFogColor;
    GLuint FTextureMetal = 0, FTextureWood = 0, FTextureDVP = 0, FTexturePergamin = 0;
    QSize FSize;
    TCamera FCamera;
    bool FRender = false;
    QImage SSBMP;
    bool NeedSS = false;
    QTimer FTimerDraw;
    QTimer FTimerAR;
    bool FInit = false;
    bool FFocused = false;
    bool FShowDebug = false, FShowCursor = false, FShowAxis = false, FShowArea = false;
    QString FPath;
    QString FDebugInfo;
    uint16_t FMaxFPS = 40;
    QSize FSnapshotSize{1600, 1200};
    // The frame being drawn is a snapshot's: no hover highlight, no keys polled.
    bool FCapturing = false;

    TBoxManager* FManager = nullptr;
    // The block list's camera-levelling requests already acted on.
    uint64_t FCameraLevelingsSeen = 0;
    TBlockCache FCache;
    TFaceShading FShading;
    bool FUseCache = true;
    bool FUseShading = true;
    QSet<int> FKeysDown;
    // The transformation of the last frame, for picking and projecting.
    std::array<double, 16> FModelView{}, FProjection{};
    std::array<int, 4> FViewport{};
};
