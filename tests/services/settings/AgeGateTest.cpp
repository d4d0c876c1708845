/*
 * Checks the typed age gate questions, the gate that runs them, and the choice of question by
 * request, place and configuration. The first tests drive challenge objects directly and collect
 * their responses. The middle ones type into a gate built from scene text and run time past its
 * message to see the result. The last ones load configuration text and open the full age gate
 * scene with different parameters.
 */
#include <set>

#include "persistence/save/SaveManager.h"
#include "services/settings/agegate/AgeGate.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/agegate/AgeGateConfiguration.h"
#include "services/settings/agegate/AgeGateView.h"
#include "support/EngineTest.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;
using Response = AgeGateChallenge::eResponse;

namespace {

class AgeGates : public EngineTest {
protected:
    // An answer that the challenge does not check adds no response, so the returned list can be
    // shorter than the list of answers, and an empty list means that nothing was checked.
    static std::vector<Response> Answer(AgeGateChallenge& challenge, const std::vector<std::string>& answers) {
        std::vector<Response> responses;
        for (const std::string& answer : answers) {
            challenge.Attempt(answer, [&](Response response) { responses.push_back(response); });
        }
        return responses;
    }

    /// A gate with a keypad without keys and a label for the typed answer.
    Ref<AgeGate> MakeGate(std::string_view kind) {
        // The message delay is fixed at one second, which is why the tests run for 1.1 seconds to
        // get past it.
        const Ref<AgeGate> gate = Make<AgeGate>(fmt::format(R"(
AgeGate: {{m_ChallengeType: {}, m_MessageDisplayDelayDuration: 1}}
AgeGateKeypad: {{}}
AgeGateLabels: {{m_UserInputText: ./Input}}
children:
  Input: {{CanvasRect: {{}}, TXUIText: {{}}}}
)",
                                                            kind));
        Step();
        gate->ResultReceived.Add(gate, [this](AgeGate::eResult result) { results.push_back(result); });
        return gate;
    }
    // Sends digits one by one to the gate itself, not through keypad keys, since this keypad has
    // none.
    void Type(const Ref<AgeGate>& gate, std::string_view digits) {
        for (char digit : digits) gate->OnButtonReleased(std::string(1, digit), "");
    }
    // Works for sequence and multiplication gates only; for another kind the reference cast
    // throws. The answer is read from the current challenge, so call it again after the gate has
    // asked anew.
    static std::string Answer(const Ref<AgeGate>& gate) {
        if (const auto* sequence = dynamic_cast<const SequenceChallenge*>(gate->Challenge())) return sequence->Answer();
        return dynamic_cast<const MultiplicationChallenge&>(*gate->Challenge()).Answer();
    }
    // Moves the last digit on by one and wraps 9 to 0: "1234" becomes "1235" and "1239" becomes
    // "1230". Keeping the length matters, because an answer of another length would not be
    // checked. The answer must not be empty.
    static std::string Wrong(std::string answer) {
        answer.back() = static_cast<char>('0' + (answer.back() - '0' + 1) % 10);
        return answer;
    }

    std::vector<AgeGate::eResult> results;
};

TEST_F(AgeGates, TheSequenceIsCheckedAtItsLastDigitAndFailsAtTheSecondWrongAnswer) {
    SequenceChallenge challenge;
    challenge.SetAnswer("0470");
    const auto word = [](char digit) {
        const std::string key = std::string("AGEGATE_") + digit;
        return AgeGateUtilities::GetLocalizedText(key, key);
    };
    EXPECT_EQ(challenge.Prompt(), word('0') + ", " + word('4') + ", " + word('7') + ", " + word('0'));
    EXPECT_EQ(challenge.Title(), "AGEGATE_NUMBERS");
    // Too short, empty and too long entries are ignored without a response, and the counts of two
    // below show that they are not attempts either.
    EXPECT_THAT(Answer(challenge, {"047", "", "04700"}), testing::IsEmpty());
    EXPECT_THAT(Answer(challenge, {"0471", "0471"}), testing::ElementsAre(Response::RETRY, Response::FAIL));
    EXPECT_EQ(challenge.AttemptsCount(), 2);
    EXPECT_EQ(challenge.FailedAttemptsCount(), 2);

    SequenceChallenge once;
    once.SetAnswer("1234");
    // Without this call the limit is two, as the case above shows; with one, the first wrong
    // answer fails at once.
    once.SetMaxRetryCount(1);
    EXPECT_THAT(Answer(once, {"1235"}), testing::ElementsAre(Response::FAIL));
    SequenceChallenge right;
    right.SetAnswer("1234");
    EXPECT_THAT(Answer(right, {"1235", "1234"}), testing::ElementsAre(Response::RETRY, Response::SUCCESS));
}

TEST_F(AgeGates, AProductIsNeverAskedTwiceInARowAndIsCheckedAtItsLength) {
    const std::set<std::string> possible{"4",  "6",  "8",  "12", "14", "16", "18",
                                         "20", "30", "40", "60", "70", "80", "90"};
    MultiplicationChallenge challenge;
    std::string previous;
    // Fifty questions in a row make a direct repeat likely to show up. The previous answer starts
    // empty, so the first comparison passes.
    for (int question = 0; question < 50; ++question) {
        challenge.Reset();
        EXPECT_TRUE(possible.contains(challenge.Answer())) << challenge.Answer();
        EXPECT_NE(challenge.Answer(), previous);
        EXPECT_THAT(challenge.Prompt(), testing::EndsWith(" = ?"));
        previous = challenge.Answer();
    }
    const std::string answer = challenge.Answer();
    // One digit too many is not a wrong answer: it gets no response, and the right one still
    // succeeds afterwards.
    EXPECT_THAT(Answer(challenge, {answer + "0"}), testing::IsEmpty());
    EXPECT_THAT(Answer(challenge, {answer}), testing::ElementsAre(Response::SUCCESS));
}

TEST_F(AgeGates, ABirthYearPassesForGrownUpsOrIsKeptInMixedAudienceMode) {
    BirthYearChallenge grownUps;
    // A fixed year keeps the limits stable: 2010 means 14 and passes, 2011 means 13 and does not,
    // and 1909 means 115, which is too old.
    grownUps.m_CurrentYear = 2024;
    grownUps.Reset();
    EXPECT_EQ(grownUps.Title(), "AGEGATE_YOB");
    EXPECT_EQ(grownUps.MaxInputLength(), 4);
    EXPECT_TRUE(grownUps.IsValidResponse("2010"));
    EXPECT_FALSE(grownUps.IsValidResponse("2011"));
    EXPECT_FALSE(grownUps.IsValidResponse("1909"));
    EXPECT_FALSE(grownUps.IsValidResponse("20x0"));
    // Validating a year stores nothing.
    EXPECT_FALSE(SaveManager::Instance()->ContainsKey("BIRTHYEAR"));

    BirthYearChallenge mixed;
    mixed.m_CurrentYear = 2024;
    mixed.m_MixedAudienceChallenge = true;
    // In mixed audience mode even the current year, an age of 0, succeeds, and the year is saved.
    EXPECT_THAT(Answer(mixed, {"2024"}), testing::ElementsAre(Response::SUCCESS));
    EXPECT_EQ(SaveManager::Instance()->Load("BIRTHYEAR", 0), 2024);
}

TEST_F(AgeGates, AnAgeIsConfirmedWithOkAndKeptAsABirthYear) {
    MixedAudienceChallenge challenge;
    challenge.m_CurrentYear = 2024;
    challenge.Reset();
    EXPECT_TRUE(challenge.EnableOkButton());
    EXPECT_FALSE(challenge.ChallengeOnButtonPress());
    // An empty entry and one of four digits get no response, whereas 115 is checked and fails at
    // once for being above the highest age.
    EXPECT_THAT(Answer(challenge, {"", "1234"}), testing::IsEmpty());
    EXPECT_THAT(Answer(challenge, {"115"}), testing::ElementsAre(Response::FAIL));
    // Leading zeros are accepted: "007" is 7, and 2024 - 7 gives the saved year 2017.
    EXPECT_THAT(Answer(challenge, {"007"}), testing::ElementsAre(Response::SUCCESS));
    EXPECT_EQ(SaveManager::Instance()->Load("BIRTHYEAR", 0), 2017);
    // Neither the failed nor the successful answer above is counted as an attempt by this kind.
    EXPECT_EQ(challenge.AttemptsCount(), 0);
}

TEST_F(AgeGates, TheAccessCodeComesFromItsRecordAndAWrongCodeFailsAtOnce) {
    AccessCodeChallenge challenge;
    challenge.Reset();
    EXPECT_EQ(challenge.Title(), "Please Enter Access Code");
    // The first entry is a digit short and gets no response; the second has the full length but a
    // wrong last digit and fails without a retry.
    EXPECT_THAT(Answer(challenge, {"6190", "61908"}), testing::ElementsAre(Response::FAIL));
    challenge.Reset();
    EXPECT_THAT(Answer(challenge, {"61907"}), testing::ElementsAre(Response::SUCCESS));
}

TEST_F(AgeGates, TheGateAsksAgainAfterAWrongAnswerAndReportsOnlyAfterItsMessage) {
    const Ref<AgeGate> gate = MakeGate("SEQUENCE");
    ASSERT_TRUE(gate->Challenge());
    Type(gate, Wrong(Answer(gate)));
    EXPECT_TRUE(gate->IsShowingMessage());
    EXPECT_FALSE(gate->Keypad()->IsInteractable());
    RunFor(1.1f);
    EXPECT_THAT(results, testing::IsEmpty());
    // After a wrong answer that may be retried the gate is still undecided, and its result reads
    // CANCELLED in that state.
    EXPECT_EQ(gate->Result(), AgeGate::eResult::CANCELLED);
    EXPECT_TRUE(gate->Keypad()->IsInteractable());
    EXPECT_EQ(gate->GetUserInput(), "");

    // The answer is read again here because the gate has asked anew since the first one was typed.
    Type(gate, Answer(gate));
    // The result is set as soon as the last digit arrives, but listeners hear of it only after the
    // message.
    EXPECT_EQ(gate->Result(), AgeGate::eResult::SUCCESS);
    EXPECT_THAT(results, testing::IsEmpty());
    RunFor(1.1f);
    EXPECT_THAT(results, testing::ElementsAre(AgeGate::eResult::SUCCESS));
    EXPECT_EQ(gate->Challenge()->AttemptsCount(), 2);
}

TEST_F(AgeGates, TwoWrongAnswersFailTheGateAndKeysWaitDuringTheMessage) {
    const Ref<AgeGate> gate = MakeGate("MULTIPLICATION");
    Type(gate, Wrong(Answer(gate)));
    Type(gate, "1");  // the keypad is locked while the message shows
    RunFor(1.1f);
    // Shows that the digit typed during the message was dropped and not held back for the next
    // question; otherwise it would spoil the answer typed next.
    EXPECT_EQ(gate->GetUserInput(), "");
    Type(gate, Wrong(Answer(gate)));
    RunFor(1.1f);
    EXPECT_THAT(results, testing::ElementsAre(AgeGate::eResult::FAILED));
    EXPECT_EQ(gate->Challenge()->FailedAttemptsCount(), 2);
}

TEST_F(AgeGates, AMaximumLengthStopsFurtherDigitsAndAHiddenMessageKeepsTheAnswer) {
    const Ref<AgeGate> gate = MakeGate("AGE");
    // The fourth digit is refused at the limit of three. No result follows, since this kind waits
    // for the OK button.
    Type(gate, "0071");
    EXPECT_EQ(gate->GetUserInput(), "007");
    EXPECT_THAT(results, testing::IsEmpty());

    // With the message switched off, the label goes on showing the typed digits after OK.
    gate->SetShowResultMessage(false);
    gate->Keypad()->OKButtonReleased();
    EXPECT_EQ(gate->Labels()->UserInput(), "007");
    RunFor(1.1f);
    EXPECT_THAT(results, testing::ElementsAre(AgeGate::eResult::SUCCESS));
}

TEST_F(AgeGates, TheConfigurationNamesTheKindsPlaceByPlaceAndKeepsOverridesThatAreNotAList) {
    const auto configuration = Create<AgeGateConfiguration>();
    EXPECT_EQ(configuration->MaximumAge(), 114);
    EXPECT_EQ(configuration->ExitGateImages().size(), 9u);
    configuration->LoadFromJsonString(R"({"DefaultAgeGateChallengeType": "AGE", "MaximumAge": 99,
        "AgeGateOverrides": [{"Location": "drawer", "OverrideChallengeType": "MULTIPLICATION"},
                             {"OverrideChallengeType": "SHAPE"}, {"Location": "store"}]})");
    // AGE is not taken as the default kind, so the value reads DEFAULT although the text names it.
    EXPECT_EQ(configuration->AgeGateChallengeType(), AgeGate::eChallengeType::DEFAULT);
    EXPECT_EQ(configuration->MaximumAge(), 99);
    // The place was written as "drawer" and is found as "DRAWER": names are upper-cased on
    // loading, but not on lookup, as the last check shows.
    EXPECT_EQ(configuration->GetLocationOverride("DRAWER"), AgeGate::eChallengeType::MULTIPLICATION);
    EXPECT_EQ(configuration->GetLocationOverride("STORE"), AgeGate::eChallengeType::DEFAULT);
    // An object in place of the list leaves the earlier overrides alone, while the default kind in
    // the same text is still taken over.
    configuration->LoadFromJsonString(R"({"DefaultAgeGateChallengeType": "SEQUENCE", "AgeGateOverrides": {}})");
    EXPECT_EQ(configuration->GetLocationOverride("DRAWER"), AgeGate::eChallengeType::MULTIPLICATION);
    EXPECT_EQ(configuration->GetLocationOverride("drawer"), AgeGate::eChallengeType::SEQUENCE);
}

TEST_F(AgeGates, ARequestsKindWinsOverThePlacesWhichWinsOverTheConfiguredOneAndItsLimitHoldsEverywhere) {
    using Type = AgeGate::eChallengeType;
    // Has to come first, as the configuration used on the next line is reached through the
    // initializer.
    AgeGateInitializer::OnApplicationLaunch();
    AgeGateInitializer::Configuration()->LoadFromJsonString(R"({"DefaultAgeGateChallengeType": "SEQUENCE",
        "AgeGateOverrides": [{"Location": "drawer", "OverrideChallengeType": "MULTIPLICATION"}]})");
    // A null kind or an empty place means that the request leaves that parameter out.
    struct Case {
        Value kind;
        const char* place;
        int attempts;
        Type asked;
        int limit;
    };
    // The string "AGE" and an unknown name both fall back to the configured SEQUENCE, and limits
    // of 0 and -1 become two. "drawer" alone gives MULTIPLICATION, but a kind in the request beats
    // it. "settings" has no override and uses the configured kind.
    const Case cases[] = {
        {std::string("SHAPE"), "", 5, Type::SHAPE, 2},  // a shape allows two wrong taps whatever the request says
        {std::string("AGE"), "", 0, Type::SEQUENCE, 2},  {std::string("NO_SUCH_KIND"), "", -1, Type::SEQUENCE, 2},
        {Value(), "drawer", 3, Type::MULTIPLICATION, 3}, {Type::SEQUENCE, "drawer", 2, Type::SEQUENCE, 2},
        {Value(), "settings", 1, Type::SEQUENCE, 1},
    };
    for (const Case& test : cases) {
        const auto request = AgeGateBuilder::Create();
        request->SetMaxAttempts(test.attempts);
        Table parameters = request->CreateFlowParameters();
        // A null kind is left out altogether, so the view sees a missing key and not a null value.
        if (!test.kind.IsNull()) parameters.Set(AgeGateFlowParameterKeys::CHALLENGE_TYPE, test.kind);
        if (*test.place) parameters.Set(AgeGateFlowParameterKeys::AGE_GATE_FIRING_LOCATION, std::string(test.place));
        const Ref<GameObject> scene = Make("extends: Scenes/AgeGate/AgeGate");
        const Ref<AgeGateView> view = scene->GetComponentInChildren<AgeGateView>(Search::IncludeInactive);
        view->OnViewLoaded(parameters);
        Step();
        EXPECT_EQ(view->Gate()->ChallengeType(), test.asked) << test.kind.ToString() << " at " << test.place;
        EXPECT_EQ(view->Gate()->MaxRetryCount(), test.limit) << test.kind.ToString() << " at " << test.place;
        // Removes the scene and steps once before the next case builds its own.
        Destroy(scene);
        Step();
    }
}

}  // namespace
