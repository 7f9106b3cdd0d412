// The contents of the window's 3D panel: the scene, the debug label over it and the tools
// column beside it (collapse, camera resets, auto-rotation, the hidden-elements list and the
// take-apart and put-together buttons). Where the machine cannot give the scene an OpenGL
// context the panel holds no scene, says so once, and the window keeps to the 2D scheme.
#pragma once

#include <QSize>
#include <QWidget>

class QLabel;
class QToolButton;
class QTreeView;
class T3DScene;
class TBoxManager;
class THiddenElementsList;

class T3DView : public QWidget {
    Q_OBJECT
public:
    static constexpr int NarrowWidth = 34;
    static constexpr int WideWidth = 185;

    // Creates the scene (when OpenGL is available) and hands the manager the hidden list.
    T3DView(const QString& appPath, TBoxManager* manager, QWidget* parent = nullptr);

    // False when there is no scene: the window shows the 2D scheme only.
    bool Available() const { return FScene != nullptr; }
    T3DScene* Scene() const { return FScene; }
    THiddenElementsList* HiddenList() const { return FHidden; }

    void Start();
    void Stop();
    void Repaint();
    void SetMaxFPS(uint16_t fps);
    // The size of the scene's snapshots in pixels.
    void SetSnapshotSize(QSize size);
    void SetContour(bool on);
    void SetShowArea(bool on);
    // Debug display, axes and the debug label together.
    void SetShowDebug(bool on);
    // "Свернуть": widens a narrow tools column and shows its element area, or narrows it.
    void ToggleTools();
    bool ToolsWide() const;

signals:
    // "Сделать снимок" was pressed.
    void SnapshotRequested();

private:
    QWidget* BuildTools(TBoxManager* manager);
    QToolButton* ToolButton(const QString& name, const QString& text, const QString& hint,
                            const QString& icon);
    void RestoreHiddenRow(int row);

    T3DScene* FScene = nullptr;
    TBoxManager* FManager = nullptr;
    THiddenElementsList* FHidden = nullptr;
    QLabel* FDebugLabel = nullptr;
    QWidget* FTools = nullptr;
    QWidget* FElementArea = nullptr;
};
