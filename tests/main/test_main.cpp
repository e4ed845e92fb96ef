#include <QApplication>
#include <gtest/gtest.h>

// Every suite runs inside a QApplication: fonts, pictures, text documents and widgets need one.
// Tests never use a real display, also not when CTest lists them.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
