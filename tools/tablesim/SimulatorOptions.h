#pragma once

// The simulator's command-line options.

#include <QString>
#include <QStringList>

#include <optional>

namespace tablesim {

struct SimulatorOptions
{
    static constexpr quint16 kDefaultHttpPort = 8080;
    static constexpr quint16 kDefaultRoomPort = 9001;
    static constexpr quint16 kDefaultHallPort = 9002;
    static constexpr quint16 kDefaultRtmpPort = 1935;
    static constexpr int kDefaultBetSeconds = 15;
    static constexpr int kMaxBetSeconds = 600;
    static constexpr double kMaxSpeed = 1000.0;
    // Slower than this, the dealers' longest step would not fit a timer's delay.
    static const double kMinSpeed;

    quint16 httpPort = kDefaultHttpPort; // 0: any free port
    quint16 hallPort = kDefaultHallPort;
    quint16 roomPort = kDefaultRoomPort;
    quint16 rtmpPort = kDefaultRtmpPort;
    QString accountsFile;
    int betSeconds = kDefaultBetSeconds;
    double speed = 1.0;
    std::optional<quint64> seed; // none: a seed is picked and printed
    QString reviewVersion;
    QString reviewUsername;
    QString reviewPassword;
    QString versionAndroid;
    QString versionIos;
    bool verbose = false;

    // Parses arguments (the program name first). On error returns nothing and sets *error;
    // for --help sets *error to the help text and *helpRequested.
    static std::optional<SimulatorOptions> parse(const QStringList& arguments, QString* error,
                                                 bool* helpRequested = nullptr);
};

} // namespace tablesim
