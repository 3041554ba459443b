"""Skill-book pages S000-S043, the sixteen curses and the achievements and challenges.

Book chapters: 0 序章 (never sold: its pages are owned from the start or come from achievements), 1-4 sold for
300, 900, 1500 and 2100 gold a page. Pages marked achievement_only come only as achievement rewards.
"""

from records import achievement, book, curse

HEAL = [("Heal", "Player")]
FIRE = [("FireBall", "OtherEnemy")]
BOLT = [("Lightning", "OtherEnemy")]
WIND = [("WindBlade", "OtherEnemy")]
ICE_HIT = [("IceSpike", "ThisEnemy")]
BOLT_HIT = [("Lightning", "ThisEnemy")]
ROCK_HIT = [("RockFall", "ThisEnemy")]

ONCE = ("OnlyOne", "0")
ALL_ELEMENTS = lambda n: [("AddElementGetNum", f"{e}_{n}") for e in range(4)]

BOOKS = [
    # 序章
    book("S000", "初心之页", "4", 0, "ATK", "DeleteBall", [("DeleteBallTypeElse", "4")], [("AddDamage", "3")],
         "每次消除元素球时，本次每发子弹伤害{+3}。", achievement_only=True),
    book("S001", "守护之页", "4", 0, "DEF", "HurtPlayer", [("Random", "15")], [("CanNotBeHurt", "0")],
         "受到伤害时，有{15%}的概率免除这次伤害。", achievement_only=True),
    book("S002", "丰收之页", "4", 0, "ALT", "EnemyDie", [("Random", "30")], [("AddGold", "2")],
         "击败敌人时，有{30%}的概率获得{2}金币。", achievement_only=True),
    book("S003", "启程之页", "0,1", 0, "ALT", "GameStart", [], ALL_ELEMENTS(5),
         "每局开始时，四种元素各获得{5}点。", achievement_only=True),
    book("S004", "学徒之页", "4", 0, "ALT", "LevelUp", [("Random", "50")], [("AddGold", "5")],
         "每次升级时，有{50%}的概率获得{5}金币。", achievement_only=True),
    book("S005", "韧草之页", "0", 0, "DEF", "PlayerRoundStart", [("ValueDown", "PlayerHP_PlayerMaxHP*0.3")],
         [("AddHP", "PlayerMaxHP*0.1")], "玩家回合开始时，若生命值不超过上限的{30%}，回复最大生命值{10%}的生命。", HEAL,
         achievement_only=True),
    # 第一章
    book("S006", "赤焰之页", "2", 1, "ATK", "DeleteBall", [("DeleteBallType", "2"), ("DeleteBallNumUp", "4")],
         [("AddDamage", "1")], "一次消除{4}个及以上的火元素球时，本次每发子弹伤害{+1}。"),
    book("S007", "碧波之页", "1", 1, "DEF", "DeleteBall", [("DeleteBallType", "1"), ("DeleteBallNumUp", "4")],
         [("AddHP", "1")], "一次消除{4}个及以上的水元素球时，回复{1}点生命。", HEAL),
    book("S008", "厚土之页", "0", 1, "DEF", "GameStart", [], [("AddMaxHP", "15"), ("AddHP", "15")],
         "每局开始时，最大生命值{+15}。"),
    book("S009", "疾风之页", "3", 1, "ALT", "GameStart", [], [("AddMaxStep", "1")], "每局开始时，最大步数{+1}。"),
    book("S010", "商贾之页", "4", 1, "ALT", "GameLevelUp", [], [("AddGold", "10")], "进入新关卡时，获得{10}金币。"),
    book("S011", "猎手之页", "4", 1, "ALT", "EnemyDie", [("Random", "10")], [("AddEXP", "1")],
         "击败敌人时，有{10%}的概率额外获得{1}点经验。"),
    book("S012", "净化之页", "4", 1, "ALT", "PlayerRoundStart", [("ElementBallNumInAreaUp", "4_8")],
         [("RandomNumNullBallChangeTo", "RandomElementType_4")],
         "玩家回合开始时，若面板上有{8}个及以上的无元素球，其中随机{4}个变为同一种随机元素。"),
    book("S013", "回响之页", "3", 1, "ALT", "BulletMiss", [("Random", "20")],
         [("AddElementGetNum", "RandomElementType_1")], "子弹未命中时，有{20%}的概率使随机一种元素获得{1}点。"),
    book("S014", "星辉之书", "4", 1, "DEF", "GameStart", [], [("AddMaxStep", "1"), ("AddMaxHP", "10"), ("AddHP", "10")],
         "每局开始时，最大步数{+1}，最大生命值{+10}。", achievement_only=True),
    book("S015", "余晖之页", "2", 1, "ALT", "HurtPlayer", [("ValueUp", "EnemyDamage_5")],
         [("AddElementGetNum", "2_EnemyDamage")], "受到{5}点及以上的单次伤害时，获得与伤害等量的火元素。",
         achievement_only=True),
    # 第二章
    book("S016", "烈阳之页", "2", 2, "ATK", "GameStart", [], [("AddElementGetNum", "2_20"), ("RandomNumBallChangeTo", "2_6")],
         "每局开始时，获得{20}点火元素，且面板上随机{6}个球变为火元素球。"),
    book("S017", "潮汐之页", "1", 2, "DEF", "HurtPlayer", [("ElementGetNumNeed", "1_12")], [("CanNotBeHurt", "0")],
         "受到伤害时，若水元素不少于{12}点，消耗{12}点水元素免除这次伤害。"),
    book("S018", "岩壁之页", "0", 2, "DEF", "EnemyAttacking", [("EnemyPosition", "Bottom"), ("Random", "30")],
         [("ChangeHurtDamage", "-2")], "最底一行的敌人攻击时，有{30%}的概率使其伤害{-2}。", ROCK_HIT),
    book("S019", "风语之页", "3", 2, "ALT", "PlayerRoundStart", [("Random", "25")], [("AddStep", "1")],
         "玩家回合开始时，有{25%}的概率获得{1}步。"),
    book("S020", "聚宝之页", "4", 2, "ALT", "GameStart", [], [("AddGold", "80")], "每局开始时，获得{80}金币。"),
    book("S021", "鏖战之页", "4", 2, "ATK", "DeleteBall", [("ValueUp", "EnemyNum_8")], [("AddDamage", "1")],
         "场上敌人不少于{8}名时，每次消除的每发子弹伤害{+1}。"),
    book("S022", "疗愈之页", "1", 2, "DEF", "EnemyRoundStart", [], [("AddHP", "1")], "敌方回合开始时，回复{1}点生命。",
         HEAL),
    book("S023", "蓄能之页", "4", 2, "ALT", "LevelUp", [], [("AddElementGetNum", "MostElementGetNumType_3")],
         "每次升级时，点数最多的元素获得{3}点。"),
    book("S024", "雷鸣之页", "3", 2, "ATK", "AttackEnemy", [("AttackType", "1")], [("HurtThisEnemy", "2")],
         "整列攻击命中敌人时，额外造成{2}点伤害。", BOLT_HIT, achievement_only=True),
    book("S025", "不屈之页", "0", 2, "DEF", "HurtPlayer", [("ValueDown", "PlayerHP_20"), ONCE],
         [("CanNotBeHurt", "0"), ("AddHP", "20")], "每局一次：生命值不超过{20}点时受到伤害，免除这次伤害并回复{20}点生命。",
         HEAL, achievement_only=True),
    # 第三章
    book("S026", "焚城之页", "2", 3, "ATK", "DeleteBall", [("DeleteBallType", "2"), ("DeleteBallNumUp", "6")],
         [("HurtRandomEnemy", "All_2_3")], "一次消除{6}个及以上的火元素球时，随机对{2}名敌人各造成{3}点伤害。", FIRE),
    book("S027", "冰河之页", "1", 3, "ATK", "EnemyCreate", [("Random", "20")], [("HurtThisEnemy", "3")],
         "敌人出现时，有{20%}的概率对其造成{3}点伤害。", ICE_HIT),
    book("S028", "山岳之页", "0", 3, "DEF", "GameStart", [], [("AddMaxHP", "30"), ("AddHP", "30")],
         "每局开始时，最大生命值{+30}。"),
    book("S029", "风暴之页", "3", 3, "ATK", "PlayerRoundStart", [("ElementGetNumNeed", "3_8")],
         [("HurtPositionEnemy", "RandomX_3")], "玩家回合开始时，若风元素不少于{8}点，消耗{8}点风元素，对随机一列的所有敌人造成{3}点伤害。",
         WIND),
    book("S030", "财神之页", "4", 3, "ALT", "EnemyDie", [("Random", "15")], [("AddGold", "5")],
         "击败敌人时，有{15%}的概率获得{5}金币。"),
    book("S031", "贤者之页", "4", 3, "ALT", "EnemyDie", [("Random", "20")], [("AddEXP", "ThisEnemyEXP")],
         "击败敌人时，有{20%}的概率额外获得一次它的经验。"),
    book("S032", "双生之页", "0,3", 3, "ALT", "GameStart", [], [("AddMaxStep", "1"), ("AddElementGetNum", "0_10")],
         "每局开始时，最大步数{+1}，并获得{10}点土元素。"),
    book("S033", "不灭之页", "4", 3, "DEF", "HurtPlayer", [("ValueUp", "EnemyDamage_PlayerHP"), ONCE],
         [("CanNotBeHurt", "0")], "每局一次：免除一次会使生命值归零的伤害。", achievement_only=True),
    book("S034", "狂战之页", "2", 3, "ATK", "DeleteBall", [("ValueDown", "PlayerHP_PlayerMaxHP*0.3")], [("AddDamage", "6")],
         "生命值不超过上限的{30%}时，每次消除的每发子弹伤害{+6}。", achievement_only=True),
    # 终章
    book("S035", "终焉之页", "4", 4, "ATK", "DeleteBall", [("DeleteBallNumUp", "8")], [("AddDamage", "2")],
         "一次消除{8}个及以上的球时，本次每发子弹伤害{+2}。"),
    book("S036", "永恒之页", "0", 4, "DEF", "GameStart", [], [("AddMaxHP", "40"), ("AddHP", "40"), ("AddMaxStep", "1")],
         "每局开始时，最大生命值{+40}，最大步数{+1}。"),
    book("S037", "元素之主", "0,1", 4, "ALT", "GameStart", [], ALL_ELEMENTS(20), "每局开始时，四种元素各获得{20}点。"),
    book("S038", "天罚之页", "3", 4, "ATK", "PlayerRoundStart", [("Random", "30")], [("HurtRandomEnemy", "All_2_4")],
         "玩家回合开始时，有{30%}的概率随机对{2}名敌人各造成{4}点伤害。", BOLT),
    book("S039", "时光之页", "3", 4, "ALT", "PlayerRoundStart", [("Random", "20")], [("AddStepEnd", "2")],
         "玩家回合开始时，有{20%}的概率额外获得{2}步。"),
    book("S040", "黄金之页", "4", 4, "ALT", "GameLevelUp", [], [("AddGold", "40")], "进入新关卡时，获得{40}金币。"),
    book("S041", "王者之页", "4", 4, "ATK", "AttackEnemy", [("ValueUp", "EnemyID_10")], [("HurtThisEnemy", "3")],
         "子弹命中首领时，额外造成{3}点伤害。", BOLT_HIT, achievement_only=True),
    book("S042", "轮回之页", "4", 4, "DEF", "LevelUp", [], [("AddHP", "PlayerMaxHP*0.1"), ("AddElementGetNum", "RandomElementType_3")],
         "每次升级时，回复最大生命值{10%}的生命，并使随机一种元素获得{3}点。", HEAL, achievement_only=True),
    book("S043", "焚天卷轴", "2", 4, "ATK", "DeleteBall", [("AddUp_DeleteElement2BallNum", "15")],
         [("HurtRandomEnemy", "All_3_5")], "每累计消除{15}个火元素球，随机对{3}名敌人各造成{5}点伤害。", FIRE,
         achievement_only=True),
]


def switch_on(effect):
    return ("GameSwitchOn", f"CurseBuff_{effect}")


CURSES = [
    curse("C001", "禁锢之咒", 8, "ALT", "GetSkill", [ONCE], [switch_on(8)], "本局中，升级时的技能选项无法刷新。"),
    curse("C002", "枯萎之咒", 6, "DEF", "GetSkill", [ONCE], [switch_on(6), ("SetMaxHP", "65")],
          "本局中，单次回复最多3点生命，且最大生命值变为{65}。"),
    curse("C003", "锋刃之咒", 7, "DEF", "GetSkill", [ONCE], [switch_on(7), ("GameSwitchOn", "EnemyHP_1")],
          "本局中，受到的单次伤害至少为3；此后出现的敌人每高一关，生命值额外{+1}。"),
    curse("C004", "束步之咒", 0, "ALT", "GetSkill", [ONCE], [switch_on(0), ("AddMaxStep", "-1")],
          "本局中，最大步数{-1}，且技能最多只能把最大步数提升到5步。"),
    curse("C005", "迟钝之咒", 1, "ALT", "GetSkill", [ONCE], [switch_on(1)], "本局中，每次获得的经验最多计为1点。"),
    curse("C006", "贫瘠之咒", 2, "DEF", "GetSkill", [ONCE], [switch_on(2), ("AddMaxHP", "-20")],
          "本局中，最大生命值立即{-20}，且最多为70，超出的部分立即失去。"),
    curse("C007", "虚无之咒", 3, "DEF", "GetSkill", [ONCE], [switch_on(3)],
          "本局中，主动消除无元素球时，消除的每个球都使你失去1点生命。"),
    curse("C008", "蝠群之咒", 4, "DEF", "GetSkill", [ONCE], [switch_on(4)], "本局中，蝙蝠死亡时有一半的概率向你发起攻击。"),
    curse("C009", "坚甲之咒", 5, "ATK", "GetSkill", [ONCE], [switch_on(5)],
          "本局中，除最后一击外，每次命中敌人最多造成5点伤害。"),
    curse("C010", "迷雾之咒", 9, "ALT", "GetSkill", [ONCE], [switch_on(9)], "本局中，敌人的生命值数字被遮住。"),
    curse("C011", "潮涌之咒", 10, "ATK", "GetSkill", [ONCE], [switch_on(10), ("GameSwitchOn", "EnemyHP_2")],
          "本局中，每波敌人改为每3关才多一名，但此后出现的敌人每高一关，生命值额外{+2}。"),
    curse("C012", "石阵之咒", -1, "ATK", "PlayerRoundStart", [("Random", "50")], [("CreateStone", "0")],
          "本局中，每个玩家回合开始时，有{50%}的概率在敌阵中竖起阻挡子弹的石碑。"),
    curse("C013", "错乱之咒", -1, "ALT", "PlayerRoundStart", [], [("RandomNumBallChangeTo", "NumLeastElementBallType_4")],
          "本局中，每个玩家回合开始时，随机{4}个球变为面板上数量最少的类型。"),
    curse("C014", "血债之咒", -1, "DEF", "EnemyAttacking", [], [("ChangeHurtDamage", "1")],
          "本局中，敌人的每次攻击伤害{+1}。"),
    curse("C015", "衰弱之咒", -1, "DEF", "DeleteBall", [("DeleteBallNumDown", "2")], [("AddHP", "-1")],
          "本局中，一次消除不超过{2}个球时，失去{1}点生命。"),
    curse("C016", "流失之咒", -1, "ALT", "HurtPlayer", [], [("AddElementGetNum", "MostElementGetNumType_-3")],
          "本局中，每次受到伤害时，点数最多的元素失去{3}点。"),
]


def gold(n):
    return f"Gold_{n}"


def page(sid):
    return f"Book_{sid}"


ACHIEVEMENTS = [
    # 升级
    achievement("A001", "初出茅庐", "在一局中达到5级。", "LevelUp", "LevelNum", "Up_5", gold(100)),
    achievement("A002", "渐入佳境", "在一局中达到10级。", "LevelUp", "LevelNum", "Up_10", page("S003")),
    achievement("A003", "登峰造极", "在一局中达到20级。", "LevelUp", "LevelNum", "Up_20", page("S005")),
    achievement("A004", "命悬一线", "升级时生命值不超过10点。", "LevelUp", "HPNow", "Down_10", gold(150)),
    achievement("A005", "火之舞", "在一局中消除火元素球40次。", "LevelUp", "DeleteBall", "2_Up_40", gold(150)),
    achievement("A006", "水之舞", "在一局中消除水元素球40次。", "LevelUp", "DeleteBall", "1_Up_40", gold(150)),
    achievement("A007", "百人斩", "在一局中击败100名敌人并升级。", "LevelUp", "KillEnemyNum", "Up_100", gold(200)),
    # 金币
    achievement("A008", "小有积蓄", "持有500金币。", "GetGold", "GoldNum", "Up_500", gold(50), save_check=True),
    achievement("A009", "腰缠万贯", "持有1000金币。", "GetGold", "GoldNum", "Up_1000", gold(200), save_check=True),
    achievement("A010", "富甲一方", "持有5000金币。", "GetGold", "GoldNum", "Up_5000", gold(500), save_check=True),
    # 宝箱
    achievement("A011", "开箱", "在一局中清空1次宝箱。", "CleanBox", "CleanUpBoxNum", "Up_1", page("S004")),
    achievement("A012", "寻宝者", "在一局中清空3次宝箱。", "CleanBox", "CleanUpBoxNum", "Up_3", gold(150)),
    achievement("A013", "满载而归", "清空宝箱时持有500金币。", "CleanBox", "GoldNum", "Up_500", gold(100)),
    # 技能
    achievement("A014", "烈焰之心", "在一局中拥有5个火元素技能。", "GetSkill", "SkillTypeNum", "2_Up_5", gold(200)),
    achievement("A015", "大地之心", "在一局中拥有5个土元素技能。", "GetSkill", "SkillTypeNum", "0_Up_5", gold(200)),
    achievement("A016", "潮汐之心", "在一局中拥有5个水元素技能。", "GetSkill", "SkillTypeNum", "1_Up_5", gold(200)),
    achievement("A017", "疾风之心", "在一局中拥有5个风元素技能。", "GetSkill", "SkillTypeNum", "3_Up_5", gold(200)),
    achievement("A018", "无相之心", "在一局中拥有6个无元素技能。", "GetSkill", "SkillTypeNum", "4_Up_6", gold(200)),
    achievement("A019", "四象均衡", "在一局中四种元素的技能各拥有2个以上。", "GetSkill", "SkillTypeNum", "All_Up_2",
                page("S024")),
    achievement("A020", "返璞归真", "获得技能后，无元素技能数量不少于任何元素。", "GetSkill", "SkillTypeNumMax", "4",
                gold(100)),
    achievement("A021", "取舍", "在一局中放弃3次技能选择后再学会技能。", "GetSkill", "GiveUpSkillNum", "Up_3", gold(100)),
    achievement("A022", "挑剔", "在一局中刷新技能选项10次。", "GetSkill", "RefreshSkillNum", "Up_10", gold(150)),
    achievement("A023", "博学", "累计学会过50种不同的技能。", "GetSkill", "UseSkillNum", "Up_50", gold(300),
                save_check=True),
    achievement("A024", "全知", "学会过全部技能。", "GetSkill", "UseSkillNum", "Up_MaxSkillNum", page("S041"),
                save_check=True),
    # 元素
    achievement("A025", "元素充盈", "在一局中使任意一种元素达到50点。", "GetElementGetNum", "ElementGetNum", "One_Up_50",
                gold(100)),
    achievement("A026", "元素之海", "在一局中使任意一种元素达到200点。", "GetElementGetNum", "ElementGetNum",
                "One_Up_200", gold(300)),
    achievement("A027", "炽热", "在一局中使火元素达到100点。", "GetElementGetNum", "ElementGetNum", "2_Up_100", gold(200)),
    # 累计效果
    achievement("A028", "积少成多", "在一局中同时存在3个累计效果。", "AddUpSkill", "AddUpSkillIconNum", "Up_3", page("S015")),
    achievement("A029", "累计大师", "在一局中同时存在5个累计效果。", "AddUpSkill", "AddUpSkillIconNum", "Up_5", page("S033")),
    # 魔导书
    achievement("A030", "初窥门径", "拥有5页魔导书。", "UnlockBookSkill", "UnlockBookSkillNum", "Up_5", gold(100),
                save_check=True),
    achievement("A031", "藏书家", "拥有20页魔导书。", "UnlockBookSkill", "UnlockBookSkillNum", "Up_20", gold(500),
                save_check=True),
    achievement("A032", "魔导书收藏家", "拥有全部魔导书页。", "UnlockBookSkill", "UnlockBookSkillNum", "Up_MaxBookSkillNum",
                gold(1000), save_check=True),
    achievement("A033", "书香满袖", "解锁魔导书时持有2000金币。", "UnlockBookSkill", "GoldNum", "Up_2000", gold(200)),
    # 胜利
    achievement("A034", "初次凯旋", "在混沌0难度下赢得一局。", "GameVictory", "Difficulty", "0", page("S014")),
    achievement("A035", "混沌初开", "在混沌5难度下赢得一局。", "GameVictory", "Difficulty", "5", gold(300)),
    achievement("A036", "深入混沌", "在混沌10难度下赢得一局。", "GameVictory", "Difficulty", "10", gold(500)),
    achievement("A037", "混沌之主", "在混沌15难度下赢得一局。", "GameVictory", "Difficulty", "15", page("S042")),
    achievement("A038", "毫发无伤", "以满生命值赢得一局。", "GameVictory", "HPNow", "Up_MaxHP", gold(300)),
    achievement("A039", "屠戮", "在一局中击败150名敌人并获胜。", "GameVictory", "KillEnemyNum", "Up_150", gold(200)),
    achievement("A040", "初心不改", "装备【初心之页】赢得一局。", "GameVictory", "BookSkillSet", "S000", gold(100)),
    achievement("A041", "全副武装", "装备5页魔导书赢得一局。", "GameVictory", "BookSkillNum", "Up_5", page("S025")),
    achievement("A042", "速战速决", "在3个回合内击败首领。", "GameVictory", "KillBossRoundNum", "Down_3", gold(300)),
    achievement("A043", "诅咒破除", "完成1种诅咒。", "GameVictory", "FinishCurseNum", "Up_1", gold(300)),
    achievement("A044", "破咒者", "完成8种诅咒。", "GameVictory", "FinishCurseNum", "Up_8", page("S034")),
    achievement("A045", "解咒大师", "完成全部诅咒。", "GameVictory", "FinishCurseNum", "Up_MaxCurseNum", gold(2000)),
    # 挑战（混沌10及以上）
    achievement("H001", "混沌磨砺", "在混沌11难度下获胜。", "GameVictory", "Difficulty", "11", gold(600), "Challenge"),
    achievement("H002", "混沌淬炼", "在混沌12难度下获胜。", "GameVictory", "Difficulty", "12", gold(800), "Challenge"),
    achievement("H003", "混沌试炼", "在混沌14难度下获胜。", "GameVictory", "Difficulty", "14", gold(1000), "Challenge"),
    achievement("H004", "险中求胜", "获胜，且该局最低生命值不超过5点。", "GameVictory", "HPMin", "Down_5", gold(500),
                "Challenge"),
    achievement("H005", "苦行", "只装备序章魔导书获胜。", "GameVictory", "BookSkillNum", "Down_1", gold(800), "Challenge"),
    achievement("H006", "虚空行者", "在一局中消除无元素球30次并获胜。", "GameVictory", "DeleteBall", "4_Up_30", gold(400),
                "Challenge"),
    achievement("H007", "火焰君王", "在一局中拥有8个火元素技能。", "GetSkill", "SkillTypeNum", "2_Up_8", page("S043"),
                "Challenge"),
    achievement("H008", "宁缺毋滥", "在一局中放弃5次技能选择后再学会技能。", "GetSkill", "GiveUpSkillNum", "Up_5", gold(300),
                "Challenge"),
    achievement("H009", "积重难返", "在一局中同时存在4个累计效果。", "AddUpSkill", "AddUpSkillIconNum", "Up_4", gold(300),
                "Challenge"),
    achievement("H010", "巨富", "持有3000金币。", "GetGold", "GoldNum", "Up_3000", gold(500), "Challenge"),
    achievement("H011", "元素狂潮", "在一局中使任意一种元素达到300点。", "GetElementGetNum", "ElementGetNum", "One_Up_300",
                gold(500), "Challenge"),
    achievement("H012", "高歌猛进", "在一局中达到25级。", "LevelUp", "LevelNum", "Up_25", gold(600), "Challenge"),
    achievement("H013", "清箱", "在一局中清空2次宝箱。", "CleanBox", "CleanUpBoxNum", "Up_2", gold(400), "Challenge"),
    achievement("H014", "藏经阁", "在混沌10以上解锁魔导书时拥有30页。", "UnlockBookSkill", "UnlockBookSkillNum", "Up_30",
                gold(600), "Challenge"),
]
