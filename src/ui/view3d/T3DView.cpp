/*
 * Builds the 3D panel as one row: the scene, or a centred note where OpenGL is unavailable, takes
 * the stretch, and a tools column sits on its right. The constructor gives the box manager the
 * hidden-elements list, then builds the column, whose buttons drive the scene's camera and the
 * manager's take-apart and put-together runs. The public setters pass their values on to the scene
 * and do nothing when there is none, so callers need not check Available first. The column is
 * either narrow, with icons only, or wide, with text beside the icons and the element area;
 * ToggleTools tells the two apart by the column's width.
 */
#include "T3DView.h"

#include "T3DScene.h"
#include "TWrappingDelegate.h"
#include "ui/controls/CommandIcons.h"
#include "view3d/TBoxManager.h"
#include "view3d/THiddenElementsList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr uint32_t RunPause = 60; // ms between two steps of a take-apart or put-together run

} // namespace

T3DView::T3DView(const QString& appPath, TBoxManager* manager, QWidget* parent)
    : QWidget(parent), FManager(manager) {
    setObjectName(QStringLiteral("View3D"));
    FHidden = new THiddenElementsList(this);
    // With no manager the list is never handed over, and the take-apart and put-together buttons
    // stay unconnected.
    if (FManager)
        FManager->SetListControl(FHidden);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Without a context the panel holds a note instead, and FScene and FDebugLabel stay null;
    // every method below checks FScene before touching either.
    if (T3DScene::OpenGLAvailable()) {
        FScene = new T3DScene(appPath, this);
        FScene->setObjectName(QStringLiteral("Scene3D"));
        FScene->SetBoxManager(FManager);
        layout->addWidget(FScene, 1);
        // The label is a child of the scene rather than of the layout, so it floats over the
        // picture at (6, 6) and stays hidden until SetShowDebug shows it.
        FDebugLabel = new QLabel(FScene);
        FDebugLabel->setObjectName(QStringLiteral("Label3dInfo"));
        FDebugLabel->move(6, 6);
        FDebugLabel->hide();
        // The text is only read while the label shows, so a hidden label costs nothing per frame;
        // adjustSize is needed because no layout sizes the label.
        connect(FScene, &T3DScene::FrameDrawn, this, [this] {
            if (FDebugLabel->isVisible()) {
                FDebugLabel->setText(FScene->DebugInfo());
                FDebugLabel->adjustSize();
            }
        });
    } else {
        T3DScene::ReportInitError();
        auto* note = new QLabel(QStringLiteral("3D вид недоступен"), this);
        note->setAlignment(Qt::AlignCenter);
        layout->addWidget(note, 1);
    }
    FTools = BuildTools(manager);
    layout->addWidget(FTools);
}

QToolButton* T3DView::ToolButton(const QString& name, const QString& text, const QString& hint,
                                 const QString& icon) {
    // The button has no parent until a layout takes it; its Expanding width lets it fill the
    // column in both widths.
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setIcon(CommandIcon(icon));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

QWidget* T3DView::BuildTools(TBoxManager* manager) {
    auto* tools = new QWidget(this);
    tools->setObjectName(QStringLiteral("PanelTools3D"));
    tools->setFixedWidth(NarrowWidth);
    auto* column = new QVBoxLayout(tools);
    column->setContentsMargins(2, 2, 2, 2);

    QToolButton* collapse =
        ToolButton(QStringLiteral("ButtonCollapse3D"), QStringLiteral("Свернуть"),
                   QStringLiteral("Переключение панели"), QStringLiteral("panel"));
    QToolButton* resetTrans =
        ToolButton(QStringLiteral("ButtonResetTrans"), QStringLiteral("Сброс перемещений"),
                   QStringLiteral("Сбросить перемещения"), QStringLiteral("move"));
    QToolButton* resetAngles =
        ToolButton(QStringLiteral("ButtonResetCamera"), QStringLiteral("Сброс камеры"),
                   QStringLiteral("Сбросить движение камеры"), QStringLiteral("refresh"));
    QToolButton* rotate =
        ToolButton(QStringLiteral("ButtonAutoRotate"), QStringLiteral("Вращение"),
                   QStringLiteral("Автовращение камеры"), QStringLiteral("rotate"));
    rotate->setCheckable(true);
    QToolButton* snapshot =
        ToolButton(QStringLiteral("ButtonSnapshot3D"), QStringLiteral("Сделать снимок"),
                   QStringLiteral("Сделать снимок"), QStringLiteral("snapshot"));
    // Adding these buttons to the column makes them direct children of tools, which is how
    // ToggleTools finds them to restyle.
    for (QToolButton* b : {collapse, resetTrans, resetAngles, rotate, snapshot})
        column->addWidget(b);

    FElementArea = new QWidget(tools);
    FElementArea->setObjectName(QStringLiteral("PanelElements3D"));
    auto* area = new QVBoxLayout(FElementArea);
    area->setContentsMargins(0, 6, 0, 0);
    area->addWidget(new QLabel(QStringLiteral("Скрытые элементы")));
    auto* list = new QTreeView;
    list->setObjectName(QStringLiteral("ListViewHidden"));
    list->setRootIsDecorated(false);
    list->setModel(FHidden);
    // The caption names the part and its size: it takes the width the index leaves and wraps
    // onto further lines rather than being cut.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The delegate wraps long captions in the stretched first column instead of eliding them.
    list->setItemDelegate(new TWrappingDelegate(list));
    area->addWidget(list, 1);
    QToolButton* takeApart =
        ToolButton(QStringLiteral("ButtonTakeApart"), QStringLiteral("Разобрать полностью"),
                   QStringLiteral("Разборка ящика"), QStringLiteral("takeapart"));
    QToolButton* putTogether =
        ToolButton(QStringLiteral("ButtonPutTogether"), QStringLiteral("Собрать"),
                   QStringLiteral("Сборка ящика"), QStringLiteral("assemble"));
    for (QToolButton* b : {takeApart, putTogether}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        area->addWidget(b);
    }
    // The area starts hidden to match the narrow width set above; ToggleTools shows it.
    FElementArea->hide();
    column->addWidget(FElementArea, 1);
    column->addStretch();

    connect(collapse, &QToolButton::clicked, this, &T3DView::ToggleTools);
    connect(snapshot, &QToolButton::clicked, this, &T3DView::SnapshotRequested);
    connect(list, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { RestoreHiddenRow(index.row()); });
    // Without a scene, the camera and rotation buttons are still shown but do nothing.
    if (FScene) {
        connect(resetTrans, &QToolButton::clicked, FScene, &T3DScene::ResetTrans);
        connect(resetAngles, &QToolButton::clicked, this, [this] {
            FScene->Camera().ResetAngles();
            FScene->Repaint();
        });
        connect(rotate, &QToolButton::toggled, this,
                [this](bool on) { FScene->SetAutoRotate(on); });
    }
    if (manager) {
        // Each run hides or shows the blocks one step at a time, RunPause ms apart.
        connect(takeApart, &QToolButton::clicked, this, [manager] { manager->HideAll(RunPause); });
        connect(putTogether, &QToolButton::clicked, this,
                [manager] { manager->ShowAll(RunPause); });
    }
    return tools;
}

void T3DView::RestoreHiddenRow(int row) {
    // A frame is asked for only when the manager reports that the row was restored.
    if (FManager && FManager->RestoreHidden(row))
        Repaint();
}

void T3DView::ToggleTools() {
    // For example, at 34 pixels, 34 < 35 holds, so the column widens to 185; at 185 the test fails
    // and it narrows back to 34.
    const bool widen = FTools->width() < NarrowWidth + 1;
    FTools->setFixedWidth(widen ? WideWidth : NarrowWidth);
    FElementArea->setVisible(widen);
    // findChildren also searches grandchildren, so the parent check leaves the element area's two
    // buttons in text-beside style at either width.
    for (QToolButton* b : FTools->findChildren<QToolButton*>())
        if (b->parent() == FTools)
            b->setToolButtonStyle(widen ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    // The scene's share of the row changes with the column's width, so it is asked to redraw.
    Repaint();
}

bool T3DView::ToolsWide() const {
    // The test agrees with ToggleTools: only the narrow width counts as not wide.
    return FTools->width() > NarrowWidth;
}

void T3DView::Start() {
    if (FScene) {
        FScene->Start();
        // Asks for a frame at once as well as starting the frame timer.
        FScene->Repaint();
    }
}

void T3DView::Stop() {
    if (FScene)
        FScene->Stop();
}

void T3DView::Repaint() {
    if (FScene)
        FScene->Repaint();
}

void T3DView::SetMaxFPS(uint16_t fps) {
    if (FScene)
        FScene->SetMaxFPS(fps);
}

void T3DView::SetSnapshotSize(QSize size) {
    if (FScene)
        FScene->SetSnapshotSize(size);
}

void T3DView::SetContour(bool on) {
    if (FScene)
        FScene->SetContour(on);
}

void T3DView::SetShowArea(bool on) {
    if (FScene) {
        FScene->SetShowArea(on);
        FScene->Repaint();
    }
}

void T3DView::SetShowDebug(bool on) {
    if (!FScene)
        return;
    FScene->SetShowDebug(on);
    // The axes follow the debug flag. FDebugLabel exists whenever FScene does, so the early return
    // above also guards it.
    FScene->SetShowAxis(on);
    FDebugLabel->setVisible(on);
    FScene->Repaint();
}
