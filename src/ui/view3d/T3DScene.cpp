#include "T3DScene.h"

#include "BlockDrawing.h"
#include "TextureLoader.h"
#include "model/ColorMix.h"
#include "model/MessageSink.h"
#include "model/Numeric.h"
#include "model/SafeFileWriter.h"
#include "view3d/TBoxManager.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QRegularExpression>

#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float FieldOfView = 45;
constexpr float NearPlane = 1.25f;
constexpr float FarPlane = 500;
constexpr double FitMargin = 1.05;
constexpr float FogStart = 0.2f;
constexpr float FogEnd = 400;
constexpr float KeyStep = 0.5f;
constexpr float AutoRotateStep = 0.1f;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t CursorColor = 0x0000FF;
constexpr float CursorSize = 0.11f;
constexpr float MarkerSize = 3;

TBoxObject MakeBlock(TPosition corner, TProfile extent, TPosition angles, uint32_t color,
                     bool fill = true) {
    TBoxObject b;
    b.XYZ = corner;
    b.LWH = extent;
    b.ANG = angles;
    b.CLR = color;
    b.FILL = fill;
    return b;
}

// The room around the box: walls, floor, a slanted roof and its beams, fixed in scene units.
const std::array<TBoxObject, 9>& Room() {
    const float floorZ = -33.333332f, roofZ = 66.666664f;
    static const std::array<TBoxObject, 9> room = {
        MakeBlock({-150, -100, floorZ}, {300, 1, 100}, {}, White),
        MakeBlock({-150, 100, floorZ}, {300, 1, 160}, {}, White),
        MakeBlock({-150, 100, floorZ}, {200, 1, 160}, {0, 0, -90}, White),
        MakeBlock({150, 100, floorZ}, {200, 1, 160}, {0, 0, -90}, White),
        MakeBlock({-150, -100, floorZ}, {300, 200, 1}, {}, White),
        MakeBlock({-150, -100, roofZ}, {300, 230, 1}, {10, 0, 0}, White),
        MakeBlock({146, 100, roofZ}, {200, 5, 5}, {0, 0, -90}, White),
        MakeBlock({-146, 100, roofZ}, {200, 5, 5}, {0, 0, -90}, White),
        MakeBlock({-146, 96, roofZ}, {300, 5, 5}, {}, White),
    };
    return room;
}

// The caption with each of its lines cut to the width (ending in "…"), so a long customer
// name keeps to its own line instead of pushing the lines after it out of the picture.
QString FittedCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    QStringList lines = caption.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")));
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

bool& InitErrorShown() {
    static bool shown = false;
    return shown;
}

} // namespace

T3DScene::T3DScene(const QString& APath, QWidget* parent) : QOpenGLWidget(parent), FPath(APath) {
    setFormat(RequestedFormat());
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    FLightPosition = {Vec4{50, 50, 50, 1}, Vec4{150, 150, 150, 1}, Vec4{-50, -50, 50, 1},
                      Vec4{-150, -150, 150, 1}, Vec4{-50, -50, -50, 1}};
    FLightDiffusionL1 = {0.4f, 0.4f, 0.4f, 0};
    FLightDiffusionL2 = {0.3f, 0.3f, 0.3f, 0};
    FLightAmbient = {0, 0, 0, 0};
    FFogColor = {0.5f, 0.5f, 0.5f};
    FCursorObj.FILL = false;
    FTimerDraw.setInterval(40);
    FTimerAR.setInterval(10);
    connect(&FTimerDraw, &QTimer::timeout, this, &T3DScene::Repaint);
    connect(&FTimerAR, &QTimer::timeout, this, [this] {
        if (!FCamera.Active) {
            FCamera.AX += AutoRotateStep;
            Repaint();
        }
    });
}

T3DScene::~T3DScene() {
    if (FInit) {
        makeCurrent();
        FCache.Release();
        FShading.Release();
        const GLuint textures[] = {FTextureWood, FTexturePergamin, FTextureMetal, FTextureDVP};
        glDeleteTextures(4, textures);
        doneCurrent();
    }
}

QSurfaceFormat T3DScene::RequestedFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setVersion(3, 0);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    // Not forward-compatible: the fixed-function pipeline must stay.
    format.setOption(QSurfaceFormat::DeprecatedFunctions);
    return format;
}

// QOpenGLWidget draws through its window's backing store, which only the platforms of a real
// display compose with OpenGL; on the others (offscreen, minimal, vnc, linuxfb) the widget
// cannot show anything and the first flush of the window crashes, even where a context can
// be made (the offscreen platform makes one on an X server).
bool T3DScene::PlatformShowsOpenGLWidgets() {
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland")) ||
           name == QLatin1String("eglfs") || name == QLatin1String("windows") ||
           name == QLatin1String("cocoa");
}

bool T3DScene::OpenGLAvailable() {
    if (!QGuiApplication::instance() || !PlatformShowsOpenGLWidgets())
        return false;
    QOpenGLContext probe;
    probe.setFormat(RequestedFormat());
    if (!probe.create()) {
        QSurfaceFormat older = RequestedFormat();
        older.setVersion(2, 1);
        probe.setFormat(older);
        if (!probe.create())
            return false;
    }
    QOffscreenSurface surface;
    surface.setFormat(probe.format());
    surface.create();
    if (!surface.isValid() || !probe.makeCurrent(&surface))
        return false;
    probe.doneCurrent();
    return true;
}

bool T3DScene::InitErrorReported() {
    return InitErrorShown();
}

void T3DScene::ReportInitError() {
    if (InitErrorShown())
        return;
    InitErrorShown() = true;
    MessageSink::Show(QStringLiteral("Ошибка"), QStringLiteral("Ошибка при инициализации 3D"),
                      MessageIcon::Error);
}

void T3DScene::SetContour(bool Value) {
    FContour = Value;
    Repaint();
}

void T3DScene::SetAutoRotate(bool Value) {
    if (Value)
        FTimerAR.start();
    else
        FTimerAR.stop();
}

void T3DScene::SetMaxFPS(uint16_t Value) {
    FMaxFPS = Value;
    FTimerDraw.setInterval(1000 / std::max<int>(Value, 1));
}

void T3DScene::Start() {
    FTimerDraw.start();
}

void T3DScene::Stop() {
    FTimerDraw.stop();
}

void T3DScene::Repaint() {
    update();
}

void T3DScene::RenderNow() {
    if (!FInit)
        return;
    makeCurrent();
    RenderFrame(QSize(DevicePixels(width()), DevicePixels(height())));
    doneCurrent();
    update();
}

// --- OpenGL initialisation ---

void T3DScene::initializeGL() {
    QOpenGLContext* ctx = context();
    const bool usable = ctx && ctx->isValid() && !ctx->isOpenGLES() &&
                        ctx->format().profile() != QSurfaceFormat::CoreProfile;
    if (!usable) {
        ReportInitError();
        return;
    }
    InitOpenGL();
}

void T3DScene::InitOpenGL() {
    d1 = 10, d2 = 200, d3 = 0.2f, d4 = 1;
    SetupState();
    LoadTextures();
    FShading.Create();
    FCache.Invalidate();
    while (glGetError() != GL_NO_ERROR) {
    }
    FInit = true;
}

void T3DScene::SetupState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);
    // The alpha test stays off: its function is left at GL_ALWAYS, so it would let every pixel
    // pass, and only cost the driver a later depth write.
    glShadeModel(GL_SMOOTH);
    glEnable(GL_POINT_SMOOTH);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, FogStart);
    glFogf(GL_FOG_END, FogEnd);
    glFogf(GL_FOG_DENSITY, d3);
    glFogfv(GL_FOG_COLOR, FFogColor.data());
    glEnable(GL_LIGHTING);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    // No material has a specular colour, so the separate specular sum adds nothing but a
    // second colour to interpolate for every pixel.
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
    for (int i = 0; i < 5; ++i) {
        const GLenum light = GL_LIGHT0 + i;
        glLightfv(light, GL_DIFFUSE, (i < 4 ? FLightDiffusionL1 : FLightDiffusionL2).data());
        glLightfv(light, GL_POSITION, FLightPosition[i].data());
        glLightfv(light, GL_AMBIENT, FLightAmbient.data());
        glEnable(light);
    }
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    // Every block is a closed box seen from outside: the faces turned away from the eye lie
    // behind its near faces, and not rasterising them halves the pixels the driver shades.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
}

// A texture that cannot be read leaves its material's texture 0, whose blocks are drawn in
// their plain colour. Its message waits until the set-up is done: a message box opened here
// would run its event loop while the widget has no framebuffer, and the panel would show
// garbage until it was resized.
void T3DScene::LoadTextures() {
    QList<Message> problems;
    const MessageSink::Handler show =
        MessageSink::SetHandler([&problems](const Message& m) { problems << m; });
    const QString data = FPath + QStringLiteral("Data/");
    LoadTextureFile(data + QStringLiteral("wood.bmp"), FTextureWood, false);
    LoadTextureFile(data + QStringLiteral("pergamin.bmp"), FTexturePergamin, false);
    LoadTextureFile(data + QStringLiteral("metal.bmp"), FTextureMetal, false);
    LoadTextureFile(data + QStringLiteral("dvp.bmp"), FTextureDVP, false);
    MessageSink::SetHandler(show);
    ShowAfterSetUp(problems);
}

void T3DScene::ShowAfterSetUp(const QList<Message>& messages) {
    if (messages.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this,
        [messages] {
            for (const Message& m : messages)
                MessageSink::Show(m.title, m.text, m.icon);
        },
        Qt::QueuedConnection);
}

GLuint T3DScene::TextureOf(TMaterial material) const {
    switch (material) {
    case tmWood:
        return FTextureWood;
    case tmMetal:
        return FTextureMetal;
    case tmDVP:
        return FTextureDVP;
    case tmPergamin:
        return FTexturePergamin;
    case tmNone:
        break;
    }
    return 0;
}

int T3DScene::DevicePixels(double v) const {
    return int(Round(v * devicePixelRatioF()));
}

void T3DScene::resizeGL(int w, int h) {
    FSize = QSize(DevicePixels(w), DevicePixels(h));
    glViewport(0, 0, FSize.width(), FSize.height());
    // A narrower panel needs a longer distance to show the model whole; the wheel's distance
    // stays the user's.
    if (!FCamera.UserZoomed)
        FitModel();
}

void T3DScene::paintGL() {
    RenderFrame(QSize(DevicePixels(width()), DevicePixels(height())));
    emit FrameDrawn();
}

// --- the frame ---

void T3DScene::RenderFrame(QSize size) {
    if (FRender || !FInit)
        return;
    FRender = true;
    FSize = size;
    FollowCalculation();
    glViewport(0, 0, FSize.width(), FSize.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double aspect = FSize.height() > 0 ? double(FSize.width()) / FSize.height() : 1.0;
    // A model larger than the planes were made for moves them out with its size, and the fog
    // with them, so it neither vanishes beyond the far plane nor turns grey.
    const float scale = FCamera.Scale();
    gluPerspective(FieldOfView, aspect, NearPlane * scale, FarPlane * scale);
    glFogf(GL_FOG_START, FogStart * scale);
    glFogf(GL_FOG_END, FogEnd * scale);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, FCamera.Zoom, FCamera.Zoom, 0, 0, 0, 0, 0, 1);
    // The picture is opaque: the widget's frame is composed into the window (and grabbed)
    // as premultiplied colour, so a transparent white or the coverage a smoothed line writes
    // into alpha would show there as light or false-coloured pixels along the outlines.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);

    StepCamera();
    SetLightPositions();
    glGetDoublev(GL_MODELVIEW_MATRIX, FModelView.data());
    glGetDoublev(GL_PROJECTION_MATRIX, FProjection.data());
    glGetIntegerv(GL_VIEWPORT, FViewport.data());

    DrawBlocks();
    if (FShowArea)
        DrawArea();
    if (FShowAxis)
        DrawAxis();
    if (FShowDebug && !NeedSS)
        DrawLightMarkers();
    if (FShowCursor)
        DrawBlock(FCursorObj, FCursorObj.CLR, FContour, 0);
    glFlush();
    if (NeedSS)
        Capture();
    FRender = false;
}

void T3DScene::StepCamera() {
    if (FFocused && !FCapturing)
        PollKeys();
    FCamera.WrapAngles();
    const QLocale locale;
    auto two = [&](double v) { return locale.toString(v, 'f', 2); };
    const double aspect = FSize.height() > 0 ? double(FSize.width()) / FSize.height() : 0.0;
    FDebugInfo = two(d1) + QStringLiteral(", ") + two(d2) + QStringLiteral(", ") + two(d3) +
                 QStringLiteral(", ") + two(d4) + QStringLiteral("\r\n") + two(aspect);
    glRotatef(FCamera.AY, 1, 0, 0);
    glRotatef(-FCamera.AX, 0, 0, 1);
    glTranslatef(FCamera.TX, FCamera.TY, FCamera.TZ);
}

// A calculation since the last frame brings the camera back to the model's level and fits
// the new model into the view, unless the user set the distance with the wheel on a model of
// its size (an edit of the box they are looking at).
void T3DScene::FollowCalculation() {
    if (!FManager)
        return;
    const uint64_t requests = FManager->Blocks().CameraLevelings();
    if (requests == FCameraLevelingsSeen)
        return;
    FCameraLevelingsSeen = requests;
    FCamera.TZ = 0;
    const float radius = ModelRadius();
    const bool keep = FCamera.KeepsUserZoomFor(radius);
    FCamera.SetModelRadius(radius);
    if (!keep)
        FitModel();
}

void T3DScene::ResetTrans() {
    FCamera.ResetTrans();
    FCamera.SetModelRadius(ModelRadius());
    FitModel();
    Repaint();
}

// Backs the eye off far enough to show the whole model (never closer than the reset distance,
// so small boxes open as they always did); the distance is no longer the user's.
void T3DScene::FitModel() {
    FCamera.Zoom = std::max(TCamera::DefaultZoom, ZoomToShowModel());
    FCamera.UserZoomed = false;
}

// How far the corners of the blocks reach from the scene origin, after the model translation
// and without rotations.
float T3DScene::ModelRadius() const {
    if (!FManager)
        return 0;
    const TPosition& trs = FManager->Blocks().TRS;
    double radius2 = 0;
    for (const TBoxObject& b : FManager->List()) {
        for (int corner = 0; corner < 8; ++corner) {
            const double x = double(trs.X) + b.XYZ.X + (corner & 1 ? b.LWH.L : 0);
            const double y = double(trs.Y) + b.XYZ.Y + (corner & 2 ? b.LWH.W : 0);
            const double z = double(trs.Z) + b.XYZ.Z + (corner & 4 ? b.LWH.H : 0);
            radius2 = std::max(radius2, x * x + y * y + z * z);
        }
    }
    return float(std::sqrt(radius2));
}

// The eye distance parameter at which the sphere around the model (about the scene origin)
// fits the narrower field of view with a little room around it: the box stays whole however
// the view turns.
float T3DScene::ZoomToShowModel() const {
    const double aspect = FSize.height() > 0 ? double(FSize.width()) / FSize.height() : 1.0;
    const double halfFov = FieldOfView / 2 * M_PI / 180;
    const double half = std::min(halfFov, std::atan(std::tan(halfFov) * aspect));
    const double distance = FitMargin * FCamera.ModelRadius() / std::sin(half);
    return float(distance / std::sqrt(2.0)); // the eye sits at (0, Zoom, Zoom)
}

void T3DScene::PollKeys() {
    auto down = [this](std::initializer_list<int> keys) {
        for (int k : keys) {
            if (FKeysDown.contains(k))
                return true;
        }
        return false;
    };
    const struct {
        int plus, minus;
        float* value;
        float step;
    } tuning[] = {{Qt::Key_R, Qt::Key_F, &d1, 2},
                  {Qt::Key_T, Qt::Key_G, &d2, 2},
                  {Qt::Key_Y, Qt::Key_H, &d3, 0.01f},
                  {Qt::Key_U, Qt::Key_J, &d4, 0.1f}};
    for (const auto& t : tuning) {
        if (down({t.plus}))
            *t.value += t.step;
        if (down({t.minus}))
            *t.value -= t.step;
    }
    // A long model is crossed in as many frames as a small one.
    const float step = KeyStep * FCamera.Scale();
    if (down({Qt::Key_W, Qt::Key_Up}))
        FCamera.TX += step;
    if (down({Qt::Key_S, Qt::Key_Down}))
        FCamera.TX -= step;
    if (down({Qt::Key_D, Qt::Key_Right}))
        FCamera.TY -= step;
    if (down({Qt::Key_A, Qt::Key_Left}))
        FCamera.TY += step;
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    if (mods & Qt::ControlModifier)
        FCamera.TZ += step;
    if (mods & Qt::ShiftModifier)
        FCamera.TZ -= step;
}

// The lights stand around the model at its scale, so a long box is lit from outside as a
// small one is.
T3DScene::Vec4 T3DScene::LightPosition(int i) const {
    const float scale = FCamera.Scale();
    const Vec4& p = FLightPosition[size_t(i)];
    return {p[0] * scale, p[1] * scale, p[2] * scale, p[3]};
}

void T3DScene::SetLightPositions() {
    for (int i = 0; i < 5; ++i)
        glLightfv(GL_LIGHT0 + i, GL_POSITION, LightPosition(i).data());
}

void T3DScene::DrawBlocks() {
    if (!FManager)
        return;
    const TPosition& trs = FManager->Blocks().TRS;
    glTranslatef(trs.X, trs.Y, trs.Z);
    const std::vector<TBoxObject>& list = FManager->List();
    auto texture = [this](TMaterial m) { return TextureOf(m); };
    if (FUseCache) {
        FCache.Draw(list, FContour, texture, EyeInModel(), FUseShading ? &FShading : nullptr);
        for (const TBoxObject& block : list) {
            if (block.VIS && block.SEL && !FCapturing)
                DrawHighlight(block);
        }
    } else {
        for (const TBoxObject& block : list) {
            const bool dark = block.SEL && !FCapturing;
            if (block.VIS)
                DrawBlock(block, dark ? MixColorPercent(block.CLR, 0, 50) : block.CLR, FContour,
                          TextureOf(block.Material));
        }
    }
    glTranslatef(-trs.X, -trs.Y, -trs.Z);
}

// Where the eye is in the coordinates the blocks are drawn in now: the model view is a rigid
// motion (rotations and translations), so the eye is its translation turned back.
TBlockCache::Point T3DScene::EyeInModel() const {
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    TBlockCache::Point eye;
    for (int i = 0; i < 3; ++i)
        eye[i] = -(m[i * 4] * m[12] + m[i * 4 + 1] * m[13] + m[i * 4 + 2] * m[14]);
    return eye;
}

// The selected block over its cached drawing: the same faces, darker, pulled towards the eye
// by the least depth step (the vertex buffers and immediate drawing need not give bit-equal
// depths), then its outline again so the faces do not cover it.
void T3DScene::DrawHighlight(const TBoxObject& block) {
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    DrawBlock(block, MixColorPercent(block.CLR, 0, 50), false, TextureOf(block.Material));
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (FContour) {
        TBoxObject edges = block;
        edges.FILL = false;
        DrawBlock(edges, block.CLR, true, 0);
    }
    glDepthFunc(GL_LESS);
}

void T3DScene::DrawArea() {
    for (const TBoxObject& wall : Room())
        DrawBlock(wall, wall.CLR, FContour, 0);
}

void T3DScene::DrawAxis() {
    glDisable(GL_LINE_SMOOTH); // plain lines, as after the blocks' outlines
    glLineWidth(1);
    SetColor(White);
    glBegin(GL_LINES);
    glVertex3f(0, 0, 0), glVertex3f(0, 0, 1000);
    glVertex3f(0, 0, 0), glVertex3f(0, 1000, 0);
    glVertex3f(0, 0, 0), glVertex3f(1000, 0, 0);
    glEnd();
}

void T3DScene::DrawLightMarkers() {
    const TProfile cube(MarkerSize, MarkerSize, MarkerSize);
    const float half = MarkerSize / 2;
    for (int i = 0; i < 5; ++i) {
        const Vec4 p = LightPosition(i);
        const float shift = i == 0 ? 0 : half;
        DrawBlock(MakeBlock({p[0] - shift, p[1] - shift, p[2] - shift}, cube, {}, White), White,
                  FContour, 0);
    }
    DrawBlock(MakeBlock({-half, -half, -half}, cube, {}, White), White, FContour, 0);
}

// --- picking and input ---

void T3DScene::MouseMove(int X, int Y) {
    FCamera.MouseMoveTo(float(X), float(Y));
    if (!FCamera.Moving && FInit) {
        const int wx = DevicePixels(X), wy = FSize.height() - DevicePixels(Y);
        GLfloat depth = 1;
        makeCurrent();
        glReadPixels(wx, wy, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        doneCurrent();
        GLdouble px = 0, py = 0, pz = 0;
        gluUnProject(wx, wy, depth, FModelView.data(), FProjection.data(), FViewport.data(), &px,
                     &py, &pz);
        const float c = CursorSize / 2;
        FCursorObj.XYZ = TPosition(px - c, py - c, pz - c);
        FCursorObj.LWH = TProfile(CursorSize, CursorSize, CursorSize);
        FCursorObj.CLR = CursorColor;
        FCursorObj.ANG = TPosition();
        if (FManager) {
            int id = -1;
            FManager->GetElementID(FCursorObj, id);
            FManager->Select(id);
        }
    }
    Repaint();
}

void T3DScene::DblClick() {
    int id = -1;
    if (FManager && FManager->GetElementID(FCursorObj, id))
        FManager->HideElem(id);
    Repaint();
}

void T3DScene::SetCameraActive(bool Value) {
    if (Value == FCamera.Active)
        return FCamera.SetActive(Value);
    FCamera.SetActive(Value);
    if (Value)
        setCursor(Qt::BlankCursor);
    else
        unsetCursor();
}

void T3DScene::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    SetCameraActive(true);
    event->accept();
}

void T3DScene::mouseReleaseEvent(QMouseEvent* event) {
    SetCameraActive(false);
    event->accept();
}

void T3DScene::mouseMoveEvent(QMouseEvent* event) {
    MouseMove(int(event->position().x()), int(event->position().y()));
}

void T3DScene::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click comes as this event; its release follows.
    SetCameraActive(true);
    DblClick();
    event->accept();
}

void T3DScene::wheelEvent(QWheelEvent* event) {
    const int turn = event->angleDelta().y();
    const bool zoomed = turn < 0 ? FCamera.ZoomOut() : turn > 0 ? FCamera.ZoomIn() : false;
    if (zoomed) {
        event->accept();
        Repaint();
    } else {
        event->ignore();
    }
}

void T3DScene::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        FKeysDown.insert(event->key());
    Repaint();
}

void T3DScene::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        FKeysDown.remove(event->key());
}

void T3DScene::focusInEvent(QFocusEvent* event) {
    FFocused = true;
    QOpenGLWidget::focusInEvent(event);
}

void T3DScene::focusOutEvent(QFocusEvent* event) {
    FFocused = false;
    FKeysDown.clear();
    QOpenGLWidget::focusOutEvent(event);
}

void T3DScene::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        FFocused = isActiveWindow() && hasFocus();
        if (!FFocused)
            FKeysDown.clear();
    }
    QOpenGLWidget::changeEvent(event);
}

// --- capture ---

void T3DScene::SetSnapshotSize(QSize Value) {
    if (Value.isValid() && !Value.isEmpty())
        FSnapshotSize = Value;
}

QImage T3DScene::CaptureScreenShot(const QString& SDesc) {
    if (!FInit)
        return {};
    FScreenSucsses = false;
    FScreenDesc = SDesc;
    if (!RenderCapture() || !FScreenSucsses)
        return {};
    return SSBMP;
}

bool T3DScene::SaveScreenShot(const QString& FileName, const QString& SDesc) {
    const QImage shot = CaptureScreenShot(SDesc);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    return !shot.isNull() && buffer.open(QIODevice::WriteOnly) && shot.save(&buffer, "JPG") &&
           SafeFileWriter::Write(FileName, jpeg);
}

// Draws one frame of the snapshot size into a framebuffer of its own, so the picture does not
// depend on how large the panel happens to be, and leaves what picking and projecting use
// (the window's size and last transformation) as the window's last frame left them.
bool T3DScene::RenderCapture() {
    makeCurrent();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    QOpenGLFramebufferObject target(FSnapshotSize, format);
    const bool bound = target.isValid() && target.bind();
    if (bound) {
        const QSize windowSize = FSize;
        const auto modelView = FModelView, projection = FProjection;
        const auto viewport = FViewport;
        NeedSS = true;
        FCapturing = true;
        RenderFrame(FSnapshotSize);
        FCapturing = false;
        NeedSS = false;
        target.release();
        FSize = windowSize;
        FModelView = modelView, FProjection = projection, FViewport = viewport;
        glViewport(0, 0, FSize.width(), FSize.height());
    }
    doneCurrent();
    return bound;
}

void T3DScene::Capture() {
    NeedSS = false;
    const int w = FSize.width(), h = FSize.height();
    if (w <= 0 || h <= 0)
        return;
    SSBMP = QImage(w, h, QImage::Format_RGB32);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, SSBMP.bits());
    SSBMP = SSBMP.mirrored(false, true);

    QPainter p(&SSBMP);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(1, 1, w - 1, h - 1));
    QFont font(QStringLiteral("Segoe UI"), 10, QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(0x80, 0x80, 0x80));
    const QRect captionArea(QPoint(10, h - 60), QPoint(w, h));
    p.drawText(captionArea, Qt::AlignLeft | Qt::TextWordWrap,
               FittedCaption(FScreenDesc, p.fontMetrics(), captionArea.width() - 10));
    QImage mark(FPath + QStringLiteral("Data/WaterMark.png"));
    if (mark.isNull()) {
        mark = QImage(32, 32, QImage::Format_ARGB32);
        mark.fill(Qt::transparent);
    }
    const int64_t cols = Round(double(w) / mark.width()), rows = Round(double(h) / mark.height());
    for (int64_t r = 0; r <= rows; ++r)
        for (int64_t c = 0; c <= cols; ++c)
            p.drawImage(QPoint(int(c * mark.width()), int(r * mark.height())), mark);
    p.end();
    FScreenSucsses = true;
}

QColor T3DScene::PixelAt(int X, int Y) {
    uchar rgba[4] = {0, 0, 0, 0};
    if (FInit) {
        makeCurrent();
        glReadPixels(DevicePixels(X), FSize.height() - 1 - DevicePixels(Y), 1, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, rgba);
        doneCurrent();
    }
    return QColor(rgba[0], rgba[1], rgba[2]);
}

QPointF T3DScene::Project(float x, float y, float z) const {
    const TPosition trs = FManager ? FManager->Blocks().TRS : TPosition();
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(x + trs.X, y + trs.Y, z + trs.Z, FModelView.data(), FProjection.data(),
               FViewport.data(), &wx, &wy, &wz);
    const double ratio = devicePixelRatioF();
    return QPointF(wx / ratio, (FSize.height() - wy) / ratio);
}
