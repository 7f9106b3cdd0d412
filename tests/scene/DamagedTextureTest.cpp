// A texture file that cannot be read: the scene sets itself up all the same and draws the
// blocks of that material in their plain colour; the message about the file comes after the
// set-up, so a message box never runs its event loop inside it.
#include "SceneFixture.h"

#include <QFile>
#include <QTest>

namespace {

QStringList qtWarnings;

void CollectQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        qtWarnings << text;
}

class DamagedTextureTest : public SceneFixture {
protected:
    void PrepareProgramFolder() override {
        // A bitmap cut off in its pixels.
        QFile wood(appPath + "Data/wood.bmp");
        ASSERT_TRUE(wood.open(QIODevice::ReadWrite));
        ASSERT_TRUE(wood.resize(200));
        wood.close();
        // The message waits for the user as the window's message box does: events go on
        // (paints of the scene among them) until it is answered.
        MessageSink::SetHandler([this](const Message& m) {
            messages.append(m);
            setUpDoneAtMessage.append(scene && scene->Init());
            QTest::qWait(200);
        });
        qtWarnings.clear();
        previousQtHandler = qInstallMessageHandler(CollectQtWarnings);
    }
    void TearDown() override {
        qInstallMessageHandler(previousQtHandler);
        SceneFixture::TearDown();
    }

    QList<bool> setUpDoneAtMessage;
    QtMessageHandler previousQtHandler = nullptr;
};

TEST_F(DamagedTextureTest, IsReportedAfterTheSetUpAndItsBlocksKeepTheirColour) {
    for (int i = 0; i < 50 && messages.isEmpty(); ++i)
        QTest::qWait(20);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().text, "Error reading bitmap data");
    EXPECT_EQ(setUpDoneAtMessage, QList<bool>{true});
    EXPECT_TRUE(qtWarnings.isEmpty()) << qtWarnings.join('\n').toStdString();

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
