// A texture file that cannot be read: the scene sets itself up all the same and draws the
// blocks of that material in their plain colour; the message about the file comes after the
// set-up, so a message box never runs its event loop inside it.
#include "SceneFixture.h"

#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

class DamagedTextureTest : public SceneFixture {
protected:
    void PrepareProgramFolder() override {
        // A bitmap cut off in its pixels.
        QFile wood(appPath + "Data/wood.bmp");
        ASSERT_TRUE(wood.open(QIODevice::ReadWrite));
        ASSERT_TRUE(wood.resize(200));
        wood.close();
        // The message waits for the user in a message box, as the window's does: events go on
        // (paints of the scene among them) until it is answered.
        MessageSink::SetHandler([this](const Message& m) {
            messages.append(m);
            setUpDoneAtMessage.append(scene && scene->Init());
            QMessageBox box(QMessageBox::Critical, m.title, m.text);
            QTimer::singleShot(200, &box, &QMessageBox::accept);
            box.exec();
        });
    }

    QList<bool> setUpDoneAtMessage;
};

TEST_F(DamagedTextureTest, IsReportedAfterTheSetUpAndItsBlocksKeepTheirColour) {
    for (int i = 0; i < 50 && messages.isEmpty(); ++i)
        QTest::qWait(20);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().text, "Error reading bitmap data");
    EXPECT_EQ(setUpDoneAtMessage, QList<bool>{true});

    // The white wooden block is drawn untextured: light and grey, neither black (the empty
    // texture sampled) nor the pine of the wood picture.
    PushTwoBlocks();
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "own shading" : "fixed pipeline");
        scene->SetOwnShading(own);
        scene->RenderNow();
        const QColor wood = PixelAtCentre(1);
        EXPECT_GT(wood.blue(), 120) << wood.name().toStdString();
        EXPECT_LE(std::abs(wood.red() - wood.blue()), 8) << wood.name().toStdString();
        EXPECT_LE(std::abs(wood.green() - wood.blue()), 8) << wood.name().toStdString();
    }
}

} // namespace
