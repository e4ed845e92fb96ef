#include <QApplication>
#include <gtest/gtest.h>

// Every suite runs inside a QApplication: fonts, pictures, text documents and widgets need one.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
