#pragma once
// The hall connection: a presence connection that logs in, reads the one-byte
// login reply and from then on drops everything it receives. The only connection
// that reconnects on its own. One object for the life of the process.

#include "BaseSocketTool.h"

class HallSocketTool : public BaseSocketTool
{
    Q_OBJECT
public:
    // The one hall object, created on first use and owned by the application.
    static HallSocketTool* instance();

    // Throws std::logic_error("重复实例化单例类") while another hall object exists.
    explicit HallSocketTool(QObject* parent = nullptr);
    ~HallSocketTool() override;

protected:
    void socketDataHandler(rt::Event& event) override;

private:
    static inline HallSocketTool* _instance = nullptr;
};
