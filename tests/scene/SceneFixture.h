// A shown 3D scene over a box manager with a known model, in a scratch program folder that
// holds the built textures, for tests that read back pixels and pick blocks.
#pragma once

#include "model/Catalog.h"
#include "model/MessageSink.h"
#include "model/TResultsList.h"
#include "ui/view3d/T3DScene.h"
#include "view3d/TBoxManager.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <gtest/gtest.h>

#include <memory>

class SceneFixture : public ::testing::Test {
protected:
    static constexpr int Width = 480;
    static constexpr int Height = 360;

    void SetUp() override;
    void TearDown() override;
    // Changes the scratch program folder (which holds the built textures) before the scene is
    // made.
    virtual void PrepareProgramFolder() {}

    // Two blocks side by side along X, centred on the origin: a plain red one (index 0) and a
    // white wooden one (index 1), 0.4 × 0.5 × 0.3 m each with 0.2 m between them.
    void PushTwoBlocks();
    // The window position of the centre of a block's top face (which the camera looks down
    // on) in the last frame drawn; the centre of the block itself may fall on an edge.
    QPointF CentreOf(int id) const;
    QColor PixelAtCentre(int id);
    // Moves the mouse over a block's centre (no button held) and returns the selected index.
    int HoverCentre(int id);
    int SelectedId() const;
    // Calculates the default design of a box type into the scene's block list, as the window's
    // calculation does.
    void CalculateDefault(const char* bid);
    // The largest difference in any channel of any pixel of two frames.
    static int LargestDifference(const QImage& a, const QImage& b);

    QString appPath;
    Catalog catalog;
    TResultsList results;
    TBoxManager manager;
    std::unique_ptr<T3DScene> scene;
    QList<Message> messages;
    MessageSink::Handler previousHandler;
};
