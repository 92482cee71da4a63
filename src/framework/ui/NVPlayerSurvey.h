#pragma once

#include "framework/nodes/QXLayer.h"

namespace mirel {

class NVModalDialog;
class QXLayerJson;

/// Asks the player one question, once for each installation, and tells the host the answer.
///
/// `done` is called on an answer, or at once if there has been one before. The back key closes the question without it.
/// A null parent is the running scene.
class NVPlayerSurvey final : public QXLayer {
public:
    enum class NVSurveyType { Gender = 1, AgeGirls = 2, AgeKids = 3 };

    static void showGenderDialog(Callback done, Node* parent = nullptr, int z = 0);
    /// The two age questions count as one.
    static void showAgeDialogGirls(Callback done, Node* parent = nullptr, int z = 0);
    static void showAgeDialogKids(Callback done, Node* parent = nullptr, int z = 0);
    /// Asks even if it has been answered. Without its layout it shows nothing, and `done` is not called.
    static void showDialog(NVSurveyType type, Callback done, Node* parent = nullptr, int z = 0);

    NVPlayerSurvey();
    ~NVPlayerSurvey() override;
    bool init(NVSurveyType type, Callback done);
    void show();
    void closeMe();

private:
    void initGender();
    void initAge();
    void onGenderButtonClick(const Node* button);
    void onAgeButtonClick(const Node* button);
    void showAge(std::string_view digits);
    void submit(std::string_view question, std::string_view answer);

    NVSurveyType type_{};
    Callback done_;
    Ref<QXLayerJson> layout_;
    Ref<NVModalDialog> dialog_;
    std::string age_;
    bool answered_ = false;
};

} // namespace mirel
