#pragma once

#include <QApplication>
#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// One QApplication for all the tests of a program: created before the first
// test, destroyed after the last. Without a platform chosen in the
// environment the tests run headless. What the program remembers (recent
// files, folders of the file dialogs) goes to a folder of the test run's
// own, never to the user's settings.
class QtTestApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        QStandardPaths::setTestModeEnabled(true);
        settings_ = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_->path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
        application_ = std::make_unique<QApplication>(argumentCount_, arguments_);
    }

    void TearDown() override
    {
        application_.reset();
        settings_.reset();
    }

private:
    inline static int argumentCount_ = 1;
    inline static char name_[] = "helicoid-window-tests";
    inline static char* arguments_[] = {name_, nullptr};
    std::unique_ptr<QTemporaryDir> settings_;
    std::unique_ptr<QApplication> application_;
};

inline ::testing::Environment* const QtTestApplicationRegistered =
    ::testing::AddGlobalTestEnvironment(new QtTestApplication);
