// The naming-mask editor: token rows with their current values, the live preview, a
// double click adding a token, Enter refreshing without closing, and taking the new mask.
#include "WindowFixture.h"
#include "model/TBoxData.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/windows/TMaskEditor.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

class MaskEditorTest : public WindowFixture {};

} // namespace

TEST_F(MaskEditorTest, TokensPreviewAndAppending) {
    TMainForm& w = OpenWindow();
    w.Controller().PrepareBox("I-1", false, true);
    TBoxData& box = *w.Controller().GetCurrentBox();
    TMaskEditor editor(box);
    EXPECT_EQ(editor.windowTitle(), "Редактирвоание маски описание");
    QTreeWidget* tokens = editor.TokenList();
    ASSERT_EQ(tokens->topLevelItemCount(), 8);
    EXPECT_EQ(tokens->headerItem()->text(0), "Шаблон");
    EXPECT_EQ(tokens->headerItem()->text(1), "Текущее");
    EXPECT_EQ(tokens->headerItem()->text(2), "Описание/Значение");
    EXPECT_EQ(tokens->topLevelItem(0)->text(0), "%ГОСТ");
    EXPECT_EQ(tokens->topLevelItem(0)->text(1), "ГОСТ 10198");
    EXPECT_EQ(tokens->topLevelItem(0)->text(2), "ГОСТ ящика");
    EXPECT_EQ(tokens->topLevelItem(1)->text(1), "Тип I-1");
    EXPECT_EQ(editor.findChild<QLineEdit*>("EditDefaultMask")->text(), box.DefaultMask);
    EXPECT_TRUE(editor.findChild<QLineEdit*>("EditDefaultMask")->isReadOnly());

    editor.SetMaskText("Ящик %тип");
    EXPECT_EQ(editor.PreviewText(), "Ящик Тип I-1") << "tokens in small letters too";
    editor.AppendToken(0);
    EXPECT_EQ(editor.MaskText(), "Ящик %тип %ГОСТ");
    EXPECT_EQ(editor.PreviewText(), "Ящик Тип I-1 ГОСТ 10198");
    editor.AppendToken(99);
    EXPECT_EQ(editor.MaskText(), "Ящик %тип %ГОСТ");
}

// Enter in the mask refreshes the preview from the box as it is now and leaves the window
// open; only "Готово" takes the mask.
TEST_F(MaskEditorTest, EnterInTheMaskRefreshesThePreviewAndKeepsTheWindowOpen) {
    TMainForm& w = OpenWindow();
    w.Controller().PrepareBox("I-1", false, true);
    TBoxData& box = *w.Controller().GetCurrentBox();
    const QString mask = box.InfoMask;
    TMaskEditor editor(box, &w);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    auto* edit = editor.findChild<QLineEdit*>("EditMask");
    edit->setFocus();
    editor.SetMaskText("%ДЛИНА");
    w.findChild<QLineEdit*>("SpinEditL")->setText("2 500");
    ASSERT_TRUE(box.CBD());
    EXPECT_NE(editor.PreviewText(), "2500");

    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_EQ(editor.PreviewText(), "2500");
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(box.InfoMask, mask);
}
