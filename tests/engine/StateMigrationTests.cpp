/*
 * Loads states that describe the curve by a number and an amount, and checks which taper and focus
 * they become and that the next save holds nothing of the older model. Usable taper and focus
 * values in the state take precedence over converted ones. A state that is already complete is not
 * converted, and its curve child is carried along.
 */
#include "tests/support/ProcessorFixture.h"

using StateMigration = ProcessorFixture;

TEST_F (StateMigration, ConvertsTheOlderCurveModel)
{
    const auto curve = [] (const char* shape, const char* amount)
    { return param ("curve", shape) + param ("curveShape", amount); };

    // Halves round to the even curve: 2.5 acts as 2 and 3.5 as 4. Numbers out of range stop at the
    // ends instead of wrapping, so 4294967296, which would be 0 in 32 bits, gives the same result
    // as 1e300. Of two curve children the first counts, while a curveTaper child beats the
    // attribute of that name.
    const struct
    {
        std::string attributes, children;
        float taper, focus;
    } cases[] = {
        { "", "", 0.42f, 0.0f },
        { "", curve ("0", "1"), 0.0f, 0.0f },
        { "", curve ("1", "-1"), 0.26f, 0.0f },
        { "", curve ("2.5", "1"), -0.7f, -0.15f },
        { "", curve ("3", "0.5"), 0.81f, 0.18f },
        { "", curve ("3.5", "-1"), 0.0f, 0.8f },
        { "", curve ("-2", "0"), 0.0f, 0.0f },
        { "", curve ("nan", "0"), 0.0f, 0.0f },
        { "", curve ("4294967296", "0"), 0.0f, 0.45f },
        { "", curve ("1e300", "0"), 0.0f, 0.45f },
        { "", curve ("1", "1e300"), 0.58f, 0.0f },
        { "", curve ("3", "0") + curve ("2", "1"), 0.72f, 0.18f },
        { "curve='3' curveShape='1'", "", 0.9f, 0.18f },
        { "curveTaper='-0.5'", curve ("3", "0"), -0.5f, 0.18f },
        { "curveTaper='nan'", "", -0.34f, 0.0f },
        { "curveModelVersion='1' curveFocus='1'",
          curve ("3", "0") + param ("curveTaper", "0.1") + param ("curveFocus", "0.2"), 0.1f, 0.2f },
        { "curveModelVersion='2'", param ("curveTaper", "0.1"), 0.1f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.attributes + c.children);
        // Selecting a program first keeps a case from passing on values that the one before it
        // left behind.
        processor.setCurrentProgram (0);
        load ("<PARAMETERS " + c.attributes + ">" + c.children + "</PARAMETERS>");

        EXPECT_NEAR (valueOf ("curveTaper"), c.taper, 1.0e-5f);
        EXPECT_NEAR (valueOf ("curveFocus"), c.focus, 1.0e-5f);

        const auto saved = savedTree();
        EXPECT_EQ (int (saved["curveModelVersion"]), 2);
        EXPECT_EQ (saved.getNumProperties(), 4) << "no older attribute is left";
        EXPECT_EQ (saved.getNumChildren(), 8) << "no older child is left";
    }
}

TEST_F (StateMigration, LeavesACompleteStateOfThePresentModelAlone)
{
    load (stateXml ("", param ("curve", "3")));

    EXPECT_NEAR (valueOf ("curveTaper"), -0.34f, 1.0e-6f);
    EXPECT_TRUE (savedTree().getChildWithProperty ("id", "curve").isValid());
}
