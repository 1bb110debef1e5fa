/*
 * Copies global Param values into members when built and assigns them back when destroyed, so the
 * object's scope bounds the changes a test makes to them. Fields of one type share an array, and
 * position alone ties an element to its field. The order in the constructor's lists must therefore
 * match the indexes used in the destructor.
 */
#pragma once
// Saves the Param fields that the start-up, the screens and the table configuration
// write, and puts them back when it goes, so a test that logs in or loads a
// configuration leaves the next test the state it found.

#include "Param.h"

class ParamSnapshot
{
public:
    // The third entry of m_urls is Param::LOGIN_URL, for example, so the destructor restores that
    // field from m_urls[2]. A field added here needs a larger array and an assignment of its own
    // there.
    ParamSnapshot()
        : m_urls{Param::CONFIG_URL,         Param::DESK_CFG_URL,         Param::LOGIN_URL,
                 Param::ANDROID_MARKET_URL, Param::ANDROID_DOWNLOAD_URL, Param::ACCOUNT_URL},
          m_review{Param::REVIEW_VERSION, Param::CURRENT_VERSION, Param::REVIEW_USERNAME,
                   Param::REVIEW_PASSWORD},
          m_user{Param::userName, Param::passWord, Param::DESK_NAME},
          m_isTestUser(Param::isTestUser), m_stage{Param::stageWidth, Param::stageHeight},
          m_table{Param::GAME_ID, Param::SERVER_ID, Param::DESK_ID, Param::SOCKET_IP, Param::HALL_SOCKET_IP},
          m_ports{Param::SOCKET_PORT, Param::HALL_SOCKET_PORT}, m_videocfg(Param::videocfg)
    {}
    ~ParamSnapshot()
    {
        Param::CONFIG_URL = m_urls[0];
        Param::DESK_CFG_URL = m_urls[1];
        Param::LOGIN_URL = m_urls[2];
        Param::ANDROID_MARKET_URL = m_urls[3];
        Param::ANDROID_DOWNLOAD_URL = m_urls[4];
        Param::ACCOUNT_URL = m_urls[5];
        Param::REVIEW_VERSION = m_review[0];
        Param::CURRENT_VERSION = m_review[1];
        Param::REVIEW_USERNAME = m_review[2];
        Param::REVIEW_PASSWORD = m_review[3];
        Param::userName = m_user[0];
        Param::passWord = m_user[1];
        Param::DESK_NAME = m_user[2];
        Param::isTestUser = m_isTestUser;
        Param::stageWidth = m_stage[0];
        Param::stageHeight = m_stage[1];
        Param::GAME_ID = m_table[0];
        Param::SERVER_ID = m_table[1];
        Param::DESK_ID = m_table[2];
        Param::SOCKET_IP = m_table[3];
        Param::HALL_SOCKET_IP = m_table[4];
        Param::SOCKET_PORT = m_ports[0];
        Param::HALL_SOCKET_PORT = m_ports[1];
        Param::videocfg = m_videocfg;
    }
    // A copy would write the same saved values back a second time when it went.
    ParamSnapshot(const ParamSnapshot&) = delete;
    ParamSnapshot& operator=(const ParamSnapshot&) = delete;

private:
    QString m_urls[6];
    QString m_review[4];
    QString m_user[3];
    bool m_isTestUser;
    double m_stage[2];
    QString m_table[5];
    double m_ports[2];
    // Shares ownership, so the saved configuration stays alive while Param::videocfg points to
    // another. It is the pointer that is restored, not the contents of the object.
    std::shared_ptr<VideoConfig> m_videocfg;
};
