// The vocabulary and the skill engine list the same words: every value name and position word the tables may use
// is one the engine reads, and the engine reads no word the vocabulary (and so the table checker) does not know.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/SkillVocabulary.h"
#include "skills/SkillEngine.h"

namespace orb::test {
namespace {

using Words = std::set<std::string, std::less<>>;

template <class List>
Words WordsOf(const List& list) {
  return Words(list.begin(), list.end());
}

Words Without(const Words& words, const Words& others) {
  Words left;
  for (const std::string& w : words)
    if (!others.contains(w)) left.insert(w);
  return left;
}

TEST(SkillVocabularyTest, TheVocabularyAndTheEngineListTheSameWords) {
  Words enemyPositions = WordsOf(vocab::kEnemyPositions);
  enemyPositions.merge(WordsOf(vocab::kColumnEnemyPositions));
  struct Case {
    const char* what;
    Words vocabulary;
    Words engine;
  };
  const Case cases[] = {
      {"value names", WordsOf(vocab::kValueNames), WordsOf(SkillEngine::ValueNameList())},
      {"board positions", WordsOf(vocab::kBoardPositions), WordsOf(SkillEngine::BoardPositionList())},
      {"enemy positions", enemyPositions, WordsOf(SkillEngine::EnemyPositionList())},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Without(c.vocabulary, c.engine), Words{}) << c.what << " the engine does not read";
    EXPECT_EQ(Without(c.engine, c.vocabulary), Words{}) << c.what << " the vocabulary does not list";
  }
  // The words that choose an element by the board's counts are board positions too.
  EXPECT_EQ(Without(WordsOf(SkillEngine::BallCountPositionList()), WordsOf(vocab::kBoardPositions)), Words{});
}

}  // namespace
}  // namespace orb::test
