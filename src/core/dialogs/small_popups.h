// Popups that do little more than show what they are given. Unlike `DialogConfirm`, those with
// buttons call back at the click and hide afterwards.
#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "core/popups/singleton_popup.h"

class Text;
class TextInput;

/// A line of text under a spinner.
class Loader final : public ZembraAPI::SingletonPopup<Loader> {
public:
    Ref<Text> message;

    void Show(std::string_view messageText, bool overlay);
};

class QuestionPopup final : public ZembraAPI::SingletonPopup<QuestionPopup> {
public:
    Ref<Text> title;
    Ref<Text> message;

    void Show(std::string_view titleText, std::string_view messageText, bool overlay,
              std::function<void(bool)> onAnswer);
    void OnYesClick() { Answer(true); }
    void OnNoClick() { Answer(false); }

private:
    void Answer(bool yes);

    std::function<void(bool)> OnButtonClickCallback;
};

class InfoPopup final : public ZembraAPI::SingletonPopup<InfoPopup> {
public:
    Ref<Text> title;
    Ref<Text> message;

    void Show(std::string_view titleText, std::string_view messageText, bool overlay);
};

class ConfirmPopup final : public ZembraAPI::SingletonPopup<ConfirmPopup> {
public:
    Ref<Text> title;
    Ref<Text> message;

    void Show(std::string_view titleText, std::string_view messageText, bool overlay, Action onOk);
    void OnOKClick();

private:
    Action OnOKClickCallback;
};

class ExamplePopup final : public ZembraAPI::SingletonPopup<ExamplePopup> {
public:
    Ref<Text> content;

    void Show(std::string_view contentText);
};

/// The least that a popup can be: a starting point for new ones.
class TemplatePopup final : public ZembraAPI::SingletonPopup<TemplatePopup> {
public:
    void Show(const std::any& anyType1, const std::any& anyType2, const std::any& anyTypeN,
              bool overlay);
};

class LosePopup final : public ZembraAPI::SingletonPopup<LosePopup> {
public:
    Ref<Text> yourScore;

    void Show(int score, bool overlay);
};

/// The game's version and the device's identifier, for support requests.
class AboutUs final : public ZembraAPI::SingletonPopup<AboutUs> {
public:
    Ref<Text> deviceId;
    Ref<Text> gameVersion;
    Ref<TextInput> deviceIdInput;

    void Show();

    void OnFirstFrame() override;
};
