#pragma once

#include <QGuiApplication>

// Fonts need a Qt GUI application; one per test program, made on first use.
inline void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "test_platform_print";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}
