#pragma once

#include "shell/message/INativeMessage.h"

namespace Nimbo {

// The messages that become one Android event on the bus, with the payload
// fields they read as its parameters, in this order.

// "VOLUMECHANGE": shows the volume notice for 3 seconds, then VolumeChange, no parameters.
class VolumeChangeMessage : public INativeMessage {
public:
    static constexpr float kNoticeSeconds = 3;
    void Execute() override;
};

// "SHOW_ORRIN_TOAST": a text toast of "message" (string) for 1 second.
class ShowToastMessage : public DataMessage {
public:
    static constexpr float kToastSeconds = 1;
    using DataMessage::DataMessage;
    void Execute() override;
};

// "BRIGHTNESS_CHANGE": BrightnessChange, no parameters.
class BrightNessChangeMessage : public INativeMessage {
public:
    void Execute() override;
};

// "ROTATION": AppRotation with ["PackageName" string, "ROTATION" int].
class RotationMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

// "CLOSE": CloseApp with ["PackageName" string].
class CloseMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

// "CONTROL_AUDIO_INSTRUCT_RESULT": ControlAudio with ["open" bool, "result" bool].
class ControlAudioMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

// "PERMISSION_REQUEST_RESULT": RequestPermissionResult with ["type" string, "permissionResult" bool].
class RequestPermissionMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

// "KEYBOARD_SHOW" (0) and "KEYBOARD_HIDE" (1): KeyBord with [the number].
class KeyBoardMessage : public INativeMessage {
public:
    explicit KeyBoardMessage(int state) : m_State(state) {}
    void Execute() override;

private:
    int m_State;
};

// "CLOSEWEB": CloseWeb with ["DisplayID" string].
class CloseWebMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

// "LOAD_THUMBNAIL": LoadThumbnail with [a ThumbNailMessage of "type" int,
// "index" int and "arr" string (absent or null: none)].
class LoadThumbNailMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

// "ORRIN_ACTIVITY_LIFE": "lifeStatus" string, passed to OrrinActivityLifeManager.
class OrrinActivityLifeMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

}  // namespace Nimbo
