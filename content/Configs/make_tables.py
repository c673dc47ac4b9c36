#!/usr/bin/env python3
"""Writes the sample configuration tables of content/Configs from the rows below.

The column lists come from game/configs/config_columns.h, so every table carries exactly the
columns its row type declares. The generated .txt files are committed; nothing runs this at
build time. Run it again after editing the rows: python3 content/Configs/make_tables.py
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
TYPE_NAMES = {'int': 'int', 'float': 'float', 'bool': 'bool', 'string': 'string',
              'ints': 'int[]', 'floats': 'float[]', 'strings': 'string[]'}
DEFAULTS = {'int': '0', 'float': '0', 'bool': 'false', 'string': '', 'ints': '', 'floats': '', 'strings': ''}


def read_columns():
    text = open(os.path.join(ROOT, 'game/configs/config_columns.h'), encoding='utf-8').read()
    tables = re.findall(r'X\((\w+), (One|List), (Plain|Product)\)', text)
    cols = {}
    for name, body in re.findall(r'#define KITCHEN_COLUMNS_(\w+)\(C\) \\\n((?:    C\(.*\n)+)', text):
        cols[name] = [(c.rstrip('_'), t) for t, c in re.findall(r'C\((\w+), (\w+)\)', body)]
    return tables, cols


TABLES, COLUMNS = read_columns()
ROWS = {name: [] for name, _, _ in TABLES}
LANG = {}


def L(key, text):
    """Registers a display text and hands back its key."""
    if key in LANG and LANG[key] != text:
        sys.exit('text key %s given twice with different texts' % key)
    LANG[key] = text
    return key


def add(table, **row):
    ROWS[table].append(row)


def cell(value, kind):
    if value is None:
        return DEFAULTS[kind]
    if isinstance(value, bool):
        return 'true' if value else 'false'
    if isinstance(value, (list, tuple)):
        return '^'.join(cell(v, 'string') for v in value)
    return str(value)


def columns_of(name, base):
    own = COLUMNS[name]
    if base == 'Product':
        return own[:1] + COLUMNS['ShopProduct'] + own[1:]
    return own


def write_all():
    for name, form, base in TABLES:
        cols = columns_of(name, base)
        known = {c for c, _ in cols}
        lines = ['##Header##|' + '|'.join(c for c, _ in cols),
                 '##Type##|' + '|'.join(TYPE_NAMES[t] for _, t in cols)]
        keys = set()
        for row in ROWS[name]:
            extra = set(row) - known
            if extra:
                sys.exit('%s: no such columns %s' % (name, sorted(extra)))
            key = str(row[cols[0][0]])
            if not key:
                sys.exit('%s: a row without key' % name)
            if form == 'One' and key in keys:
                sys.exit('%s: key %s twice' % (name, key))
            keys.add(key)
            cells = [cell(row.get(c), t) for c, t in cols]
            for c in cells:
                if '|' in c or '\r' in c or '\n' in c:
                    sys.exit('%s: cell %r cannot be written' % (name, c))
            lines.append('|'.join(cells))
        with open(os.path.join(HERE, name + '.txt'), 'w', encoding='utf-8', newline='') as f:
            f.write('\r\n'.join(lines) + '\r\n')


# ---------------------------------------------------------------------------------------------
# Items and currencies
# ---------------------------------------------------------------------------------------------

def item(id, name, desc, type_=1, quality=1, icon=None, getWay=(), **kw):
    add('GameItem', id=id, name=L('item_%s' % id, name), desc=L('item_%s_desc' % id, desc), Type=type_,
        quality=quality, atlas='ItemAtlas', iconSmall=icon or 'item_%s' % id, iconBig=(icon or 'item_%s' % id) + '_big',
        getWay=list(getWay), **kw)

item('1001', '金币', '餐厅的流通货币，可用于研发菜谱、升级员工和解锁装修。',
     getWay=['way_restaurant', 'way_shop_gold', 'way_task', 'way_scratch'])
item('1002', '钻石', '珍贵的宝石，可以在商店购买各种道具。', quality=4, getWay=['way_shop_diamond', 'way_task', 'way_scratch'])
item('1003', '体力', '合成面板生产物品时消耗体力，会随时间自动恢复。', getWay=['way_merge_ad', 'way_shop_prop'])
item('1004', '墨水', '研发菜谱时使用，重复研发到已有菜谱也会获得墨水。', quality=2, getWay=['way_recipe_dev'])
item('1005', '丝线', '升级员工服装所需的材料。', quality=2, getWay=['way_shop_prop'])
item('1006', '改名卡', '可以修改一次店铺名称。', quality=2)
item('3001', '爱心', '顾客留下的爱心，可以在留言墙收取。', quality=2, getWay=['way_message_wall'])
item('3002', '爱心上限', '留言墙能够存放的爱心数量。', quality=2)
item('4001', '开业纪念章', '开业礼包的购买凭证。', quality=3)
item('5001', '培训手册', '员工升级时使用的道具。', quality=2, getWay=['way_shop_prop', 'way_task'])
item('5002', '进阶证书', '员工升星时使用的道具。', quality=3, getWay=['way_shop_prop'])
item('6001', '能量核桃', '使用后可以恢复体力。', quality=2, getWay=['way_shop_prop'])
item('7001', '刮刮铲', '用来刮开刮刮卡的小铲子。', quality=2, getWay=['way_scratch'])
item('7002', '印花', '刮刮卡上的印花积分，可以在印花商店兑换奖励。', quality=2, getWay=['way_scratch'])
item('8001', '骰子', '在花园里掷出骰子前进。', quality=2, getWay=['way_garden'])
item('8002', '幸运骰子', '可以选择掷出的点数。', quality=3, getWay=['way_garden'])
item('16001', '紫晶积分', '完成每日委托获得的积分。', quality=3)
item('18001', '灵力', '精灵世界的能量，可以在精灵商店兑换道具。', quality=2, getWay=['way_elf_order'])
item('18002', '生长露水', '使用后果实生长时间减少。', quality=2, getWay=['way_elf_shop'])
item('18003', '灵石加速器', '使用后灵石生产时间减少。', quality=2, getWay=['way_elf_shop'])
item('18010', '果实重塑水晶', '重新选择精灵果实的种类。', quality=3, getWay=['way_elf_shop'])
item('18011', '技能重塑精华', '重新选择精灵的技能。', quality=3, getWay=['way_elf_shop'])
STONES = [('18012', '碧波灵石', 'B01', 1), ('18013', '青苔灵石', 'G01', 0), ('18014', '紫晶灵石', 'P01', 2),
          ('18015', '紫霞灵石', 'P02', 2)] + [('%d' % (18016 + i), '金光灵石·%s' % '壹贰叁肆伍陆柒'[i], 'Y0%d' % (i + 1), 3)
                                             for i in range(7)]
for sid, sname, _, _ in STONES:
    item(sid, sname, '精灵在小屋里生产的灵石，用来完成精灵订单。', quality=2)
item('18023', '灵石福袋', '打开后随机获得一枚灵石。', type_=19, quality=3, content=[s[0] for s in STONES])
item('20001', '免广告券', '观看广告时可以使用免广告券直接领取奖励。', quality=3, getWay=['way_shop_monthly'])
item('DM1001', '模型币', '装修合成中获得的货币，可以在装修商店购买物品。', quality=2)
item('DM1002', '装修体力', '装修合成面板生产物品时消耗。', quality=1)
item('MA10101', '春日花瓣', '春日合成活动的活动币。', quality=2)
item('MA10102', '春日材料包', '春日合成活动的合成材料。', quality=2)
item('MA10204', '冰箱', '茶会活动中制作饮料的冰箱。', quality=3)
item('MA10301', '春茶币', '春日茶会活动的活动币，可在活动商店兑换奖励。', quality=2)
item('MA10302', '茶会体力', '春日茶会活动中生产物品时消耗。', quality=1)
item('MA10304', '花茶壶', '春日茶会的生产器，点击产出茶会材料。', quality=3)
item('2801', '随机食材', '随机获得一个一级食材。', type_=7, quality=2,
     content=['2001', '2101', '2201', '2301', '2401', '2501'])
item('1301', '菜谱灵感', '随机解锁一道尚未拥有的菜谱。', type_=15, quality=4)
item('1401', '店铺装修礼包', '无实际效果的纪念礼包。', type_=14, quality=3)
item('DG1001', '梅园雅间套装', '一次解锁雅间·梅的全部装饰。', type_=14, quality=4)
item('D10301', '青花瓷瓶', '摆放在大堂的青花瓷瓶。', type_=8, quality=3)
item('D41001', '竹影圆桌', '雅间·竹的竹制圆桌。', type_=8, quality=3)
item('YG101_C2', '主厨·新春华服', '主厨的新春限定服装。', type_=17, quality=4, mapping='YG101_C2')
item('YG401_C2', '服务员·樱花和服', '服务员的樱花限定服装。', type_=17, quality=4, mapping='YG401_C2')
item('DB1001', '春日装饰宝箱', '打开后获得春日主题装饰。', type_=14, quality=4, spineRes='box_spring_SkeletonData')

# Ways to obtain items (the item pop-up) and approach ids.
for wid, name, sys_id, tip in [
        ('way_restaurant', '餐厅营业', '3', '招待顾客即可获得金币'),
        ('way_shop_gold', '商店-金币', '13', '前往商店兑换金币'),
        ('way_shop_diamond', '商店-钻石', '12', '前往商店购买钻石'),
        ('way_task', '主线任务', '15', '完成任务获得奖励'),
        ('way_merge_ad', '观看广告', '6', '在合成面板观看广告恢复体力'),
        ('way_shop_prop', '商店-道具', '11', '前往商店购买道具'),
        ('way_recipe_dev', '菜谱研发', '7', '研发到重复菜谱获得墨水'),
        ('way_message_wall', '留言墙', '10', '在留言墙收取爱心'),
        ('way_scratch', '刮刮乐', '30', '参与刮刮乐获得'),
        ('way_garden', '花园', '44', '在花园商店兑换'),
        ('way_elf_order', '精灵订单', '41', '完成精灵订单获得灵力'),
        ('way_elf_shop', '精灵商店', '40', '在精灵杂货铺购买'),
        ('way_shop_monthly', '月卡特权', '14', '购买特权卡获得')]:
    add('ItemGetWay', id=wid, name=L(wid, name), iconSmall='icon_' + wid, systemID=sys_id, tips=L(wid + '_tips', tip))
for gid, name, sys_id in [('101', '合成面板', '6'), ('102', '菜谱研发', '7'), ('103', '员工', '9'), ('104', '商店', '11'),
                          ('105', '任务', '15'), ('106', '精灵二楼', '38'), ('107', '刮刮乐', '30'), ('108', '祈福', '32')]:
    add('GainWay', id=gid, name=L('gainway_' + gid, name), iconSmall='gainway_' + gid, systemID=sys_id)

# ---------------------------------------------------------------------------------------------
# Feature unlocks
# ---------------------------------------------------------------------------------------------

def system(id, name, conds=(), tips=(), visible=1):
    add('SystemOpen', id=id, name=name, openCond=list(conds), visibleStatus=visible,
        tips=[L('sys_%s_tip%d' % (id, i), t) for i, t in enumerate(tips)])

LV_TIP = '店铺进阶至【%s】后开放'
LEVEL_NAMES = ['路边小摊', '街角小馆', '温馨餐馆', '人气饭店', '特色酒楼', '美食名店', '城市食府', '星级酒家', '金牌食府', '传奇饭庄']
system('2', '装修主题', ['1:2'], [LV_TIP % LEVEL_NAMES[1]])
system('3', '餐厅大堂')
system('4', '大堂地板')
system('5', '大堂摆件', ['1:2'], [LV_TIP % LEVEL_NAMES[1]])
system('6', '合成面板')
system('7', '菜谱研发')
system('8', '菜谱')
system('9', '员工')
system('10', '留言墙', ['1:2'], [LV_TIP % LEVEL_NAMES[1]])
system('11', '商店道具')
system('12', '商店钻石')
system('13', '商店金币')
system('14', '商店礼包')
system('15', '任务')
system('16', '店铺')
system('19', '合成', ['2:1002'], ['再完成{num}个任务后开放'])
system('20', '菜谱研发', ['2:1004'], ['再完成{num}个任务后开放'])
system('22', '商店', ['1:1'])
system('24', '评价', ['1:2'], [LV_TIP % LEVEL_NAMES[1]])
system('26', '金币兑换', ['1:2'], [LV_TIP % LEVEL_NAMES[1]])
system('27', '钻石商店')
system('28', '菜谱升级', ['1:1'], [LV_TIP % LEVEL_NAMES[0]])
system('29', '员工升级', ['1:2'], [LV_TIP % LEVEL_NAMES[1]], visible=0)
system('30', '刮刮乐', ['1:3'], [LV_TIP % LEVEL_NAMES[2]])
system('31', '印花商店', ['1:3'], [LV_TIP % LEVEL_NAMES[2]])
system('32', '祈福', ['1:3'], [LV_TIP % LEVEL_NAMES[2]])
system('33', '菜谱商店', ['2:1004'], ['再完成{num}个任务后开放'])
system('34', '通行证', ['1:4'], [LV_TIP % LEVEL_NAMES[3]])
system('35', '冬日通行证', ['1:4', '3:201'], [LV_TIP % LEVEL_NAMES[3], '活动尚未开启'])
system('36', '春日通行证', ['1:4'], [LV_TIP % LEVEL_NAMES[3]])
system('37', '活动商店', ['1:3', '3:103'], [LV_TIP % LEVEL_NAMES[2], '活动尚未开启'])
system('38', '精灵二楼', ['1:5'], [LV_TIP % LEVEL_NAMES[4]], visible=2)
system('39', '精灵甘露铺', ['1:5'], [LV_TIP % LEVEL_NAMES[4]])
system('40', '精灵杂货铺', ['1:5'], [LV_TIP % LEVEL_NAMES[4]])
system('41', '精灵订单', ['1:5'], [LV_TIP % LEVEL_NAMES[4]])
system('42', '装修合成', ['1:4'], [LV_TIP % LEVEL_NAMES[3]], visible=2)
system('43', '装修商店', ['1:4'], [LV_TIP % LEVEL_NAMES[3]])
system('44', '花园商店', ['1:6'], [LV_TIP % LEVEL_NAMES[5]])
system('45', '成长基金', ['1:2'], [LV_TIP % LEVEL_NAMES[1]])

for i, n in enumerate(['老王家常菜', '巷口小厨', '福满楼', '好味道餐厅', '知味轩', '一品香', '悦来食堂', '百味小馆', '晨曦饭庄', '山海食府']):
    add('ShopName', id=str(i + 1), name=L('shopname_%d' % (i + 1), n))

# ---------------------------------------------------------------------------------------------
# Restaurant: store levels, customers, recipes
# ---------------------------------------------------------------------------------------------

NEW_PLAY = [('np_merge', '合成面板'), ('np_recipe_dev', '菜谱研发'), ('np_employee', '招聘员工'), ('np_message', '留言墙'),
            ('np_scratch', '刮刮乐'), ('np_bless', '祈福'), ('np_pass', '通行证'), ('np_floor2', '精灵二楼'),
            ('np_garden', '梦幻花园'), ('np_room', '包间营业')]
for nid, name in NEW_PLAY:
    add('SceneNewPlay', id=nid, name=L(nid, name), atlas='NewPlayAtlas', pic='icon_' + nid)
LEVEL_NEW = {1: ['np_merge'], 2: ['np_recipe_dev', 'np_message'], 3: ['np_scratch', 'np_bless'], 4: ['np_pass', 'np_room'],
             5: ['np_floor2'], 6: ['np_garden'], 7: [], 8: [], 9: [], 10: []}
# The recipe and employee marks from level 4 on: what the ink and training manuals of the prop shop's
# rolls (four an hour) let a player's star-ups reach, about a level per played hour; the environment
# mark stays what the furnishings of the level below add up to.
RECIPE_MARKS = {4: 130, 5: 200, 6: 280, 7: 370, 8: 460, 9: 560, 10: 800}
EMPLOYEE_MARKS = {4: 120, 5: 200, 6: 270, 7: 340, 8: 420, 9: 500, 10: 700}
# Seconds between hall groups: a little above what the level's tables and staff serve (a visit takes
# two to three minutes), so a restaurant staffed for its level serves most groups and the queue's
# patience sends away only the surplus.
BORN_TIMES = {1: 50, 2: 45, 3: 45, 4: 40, 5: 36, 6: 33, 7: 31, 8: 30, 9: 28, 10: 26}
for lv in range(1, 11):
    add('SceneLevel', id=str(lv), name=L('SceneLevel_%d' % lv, LEVEL_NAMES[lv - 1]), isOpen=lv < 10,
        # The first rises ask only for decorations and the first employee: a new player reaches level 3 early.
        mark={1: [0, 0, 0], 2: [10, 0, 0], 3: [40, 0, 10]}.get(lv, [lv * lv * 30, RECIPE_MARKS.get(lv, 0), EMPLOYEE_MARKS.get(lv, 0)]),
        bornTime=BORN_TIMES[lv], roomBornTime=max(30, 70 - lv * 4), customerWeight=[max(3, 8 - lv), min(7, 2 + lv)],
        eatTime=max(8, 16 - lv), offlineCash=10 * lv * lv, offlineCashTime=60 + 20 * (lv - 1), queueTime=60 + 2 * lv,
        bornTimeBonus=(lv - 1) * 5, offlineCashBonus=(lv - 1) * 10, heartMax=20 + 10 * (lv - 1),
        cashBonus='%g' % (1 + 0.5 * (lv - 1)), newPlay=LEVEL_NEW[lv],
        giftBullet=['1001:%d:60' % (50 * lv), '1002:%d:30' % (2 + lv // 3), '3001:1:10'],
        randomType=['randomQA:100'], randomTime=[120, 300], icon='store_sign_%d' % lv, iconLock='store_sign_%d_lock' % lv,
        customerTextTime=[6, 12])

CUSTOMER_TEXT = {
    'queue': ['人好多呀，还要等多久？', '听说这家店的招牌菜很好吃！', '排队也要吃到！'],
    'order': ['老板，点菜！', '菜单给我看看~', '今天吃点什么好呢？'],
    'serve': ['我点的{recipe_1}怎么还没来？', '好饿啊，快点上菜吧~', '{recipe_3}闻着好香啊，{recipe_3}快来~'],
    'eat': ['嗯~真好吃！', '这道{recipe_6}味道绝了！', '下次还要带朋友来。'],
    'cash': ['老板，买单！', '结账啦~', '吃得好饱，结账吧。'],
    'overtime': ['等太久了，不吃了！', '哼，下次再也不来了！'],
    'self': ['自己动手，丰衣足食。'],
    'normal': ['味道还不错。', '分量挺足的。', '环境挺干净的。'],
    'good': ['这家店太棒了，五星好评！', '厨师的手艺一流！', '服务特别周到，推荐！'],
    'bad': ['上菜有点慢。', '排队的时间太长了。'],
    'gift': ['送老板一份小礼物~', '谢谢款待，这是一点心意。'],
}
TEXT_KEYS = {}
for kind, texts in CUSTOMER_TEXT.items():
    TEXT_KEYS[kind] = [L('cus_%s_%d' % (kind, i + 1), t) for i, t in enumerate(texts)]
CUSTOMERS = [('GK10001', '上班族小李', '每天中午都来吃饭的白领。'), ('GK10002', '学生小美', '喜欢甜品的大学生。'),
             ('GK10003', '王大爷', '住在隔壁的老街坊。'), ('GK10004', '美食博主阿杰', '到处探店的美食博主。'),
             ('GK10005', '快递员小刘', '忙碌的快递小哥。'), ('GK10006', '张阿姨', '爱跳广场舞的热心阿姨。')]
for cid, name, desc in CUSTOMERS:
    # Names and descriptions are language keys, as the game reads every shown name through the language table.
    add('Customer', id=cid, name=L('npc_' + cid, name), desc=L('cus_desc_' + cid, desc), atlas='CustomerAtlas', waitQueueText=TEXT_KEYS['queue'],
        waitOrderText=TEXT_KEYS['order'], waitServeText=TEXT_KEYS['serve'], waitEatText=TEXT_KEYS['eat'],
        waitCashText=TEXT_KEYS['cash'], overtimeText=TEXT_KEYS['overtime'], selfWorkText=TEXT_KEYS['self'],
        normalReview=TEXT_KEYS['normal'], goodReview=TEXT_KEYS['good'], badReview=TEXT_KEYS['bad'],
        giftReview=TEXT_KEYS['gift'])
    add('NPC', id=cid, name=L('npc_' + cid, name), template='role_' + cid, iconAtlas='HeadAtlas',
        iconCircle='head_' + cid, employee=0)
C = [c[0] for c in CUSTOMERS]
for gid, members in [('G201', C[0:2]), ('G202', C[2:4]), ('G203', C[4:6]), ('G204', [C[1], C[3]]),
                     ('G401', C[0:4]), ('G402', C[2:6]), ('G403', [C[0], C[1], C[4], C[5]]),
                     ('G701', C[0:6] + [C[0]]), ('G702', C[1:6] + C[0:2])]:
    add('CustomerGroup', id=gid, customers=members)

MENU = ['前菜', '饮品', '主菜', '时蔬', '主食', '甜品']
RECIPES = [
    # id, type, rank, name, info, time
    ('R001', 0, 1, '拍黄瓜', '清脆爽口的开胃小菜。', 5),
    ('R002', 0, 2, '夫妻肺片', '麻辣鲜香的川味凉菜。', 8),
    ('R101', 1, 1, '酸梅汤', '消暑解渴的老北京饮品。', 4),
    ('R102', 1, 2, '柠檬红茶', '酸甜清爽的冰饮。', 6),
    ('R201', 2, 1, '番茄炒蛋', '家家都爱的下饭菜。', 8),
    ('R202', 2, 2, '宫保鸡丁', '糊辣荔枝味的经典川菜。', 12),
    ('R203', 2, 3, '红烧肉', '肥而不腻的浓油赤酱。', 18),
    ('R301', 3, 1, '清炒时蔬', '当季的新鲜蔬菜。', 6),
    ('R302', 3, 2, '干煸四季豆', '干香入味的素菜。', 9),
    ('R401', 4, 1, '扬州炒饭', '粒粒分明的蛋炒饭。', 7),
    ('R402', 4, 2, '葱油拌面', '葱香四溢的上海风味。', 8),
    ('R501', 5, 1, '红豆双皮奶', '香滑细腻的广式甜品。', 6),
    ('R502', 5, 2, '桂花糕', '清甜软糯的传统糕点。', 9),
    # ranks 3 to 5 of every menu type, drawn by development at higher store levels
    ('R003', 0, 3, '口水鸡', '红油麻辣的川味凉菜。', 12),
    ('R004', 0, 4, '凉拌海蜇', '爽脆弹牙的海味小菜。', 14),
    ('R005', 0, 5, '卤水拼盘', '潮汕老卤的招牌拼盘。', 16),
    ('R103', 1, 3, '杨枝甘露', '芒果西柚的港式甜饮。', 8),
    ('R104', 1, 4, '桂花酒酿', '清香微醺的江南饮品。', 10),
    ('R105', 1, 5, '陈年普洱', '醇厚回甘的熟普洱茶。', 12),
    ('R204', 2, 4, '松鼠鳜鱼', '酸甜酥脆的苏帮名菜。', 22),
    ('R205', 2, 5, '北京烤鸭', '皮酥肉嫩的京城名菜。', 28),
    ('R303', 3, 3, '蒜蓉西兰花', '蒜香浓郁的清爽素菜。', 10),
    ('R304', 3, 4, '鱼香茄子', '咸甜酸辣的家常名菜。', 12),
    ('R305', 3, 5, '上汤娃娃菜', '高汤煨出的鲜嫩菜心。', 14),
    ('R403', 4, 3, '虾仁馄饨', '皮薄馅大的鲜虾馄饨。', 10),
    ('R404', 4, 4, '蟹黄汤包', '汤汁饱满的淮扬点心。', 14),
    ('R405', 4, 5, '鲍汁捞饭', '浓郁鲍汁拌的香米饭。', 16),
    ('R503', 5, 3, '杏仁豆腐', '清凉爽滑的杏仁甜品。', 10),
    ('R504', 5, 4, '芒果班戟', '奶香浓郁的港式甜点。', 12),
    ('R505', 5, 5, '冰糖燕窝', '温润滋补的宫廷甜品。', 16),
]
L('recipe_shiny', '菜品有{num}%的概率闪光，闪光的菜品售价翻倍。')
for rid, rtype, rank, name, info, t in RECIPES:
    # A rank-1 dish sells for about 40 gold, so a visit of six to ten dishes pays a few hundred.
    base = 20 + 12 * rank + 2 * t
    prices = []
    points = []
    for lv in range(11):
        if lv == 10:
            prices.append(str(base * 12))
            points.append(str(rank * 60))
        else:
            prices.append(':'.join(str(base + lv * base + s * (base // 5 + 1)) for s in range(5)))
            points.append(':'.join(str(rank * (lv * 5 + s + 1)) for s in range(5)))
    add('Recipe', id=rid, name=L('recipe_' + rid, name), info=L('recipe_%s_info' % rid, info), type=rtype, rank=rank,
        orderWeight=max(1, 10 - 2 * rank), pickLv=1 if rank <= 2 else rank, pickWeight=max(2, 10 * (4 - rank)),
        starUpPrice=prices, starUpPoint=points, likePoint=[1 + lv // 4 for lv in range(11)],
        shinyChance=['%g' % (lv * 1.5) for lv in range(11)],
        lvUpCost=[':'.join(str((lv + 1) * 100 * rank + s * 50) for s in range(4)) for lv in range(10)] + ['0'],
        starUpCost=['1001:%d#1004:%d' % ((lv + 1) * 500 * rank, lv + 1) for lv in range(10)] + ['0'],
        time=t, repeatInk=5 * rank, shinyWord='recipe_shiny', atlas='RecipeAtlas', smallAtlas='SmallRecipeAtlas',
        iconSmall='dish_%s_s' % rid, iconEmpty='dish_empty_%d' % rtype, iconBig='dish_%s_b' % rid)

# ---------------------------------------------------------------------------------------------
# Staff
# ---------------------------------------------------------------------------------------------

SKILL_KINDS = {1: '员工评分', 2: '行走加速', 3: '烹饪加速', 4: '全力以赴', 5: '灵感记忆', 6: '快速用餐', 7: '五星好评',
               8: '礼物弹幕', 9: '自助清台', 10: '闪光菜品', 11: '健步如飞', 12: '引座加速', 13: '高价点单', 14: '即时买单'}
EMPLOYEES = [
    # id, name, title, type (1 owner chef, 2-4 station chefs, 5-7 room chefs, 8 waiter, 9 cashier), unlock level,
    # attribute skill kind (2 walk, 3 cook), active skill kind, comment
    ('YG101', '阿福', '主厨', 1, 1, 3, 4, '掌勺三十年，火候从不出错。'),
    ('YG201', '小雅', '前菜师', 2, 2, 3, 10, '刀工精细，摆盘一绝。'),
    ('YG202', '阿宝', '饮品师', 3, 2, 3, 6, '调饮料的速度快得惊人。'),
    ('YG203', '糖糖', '甜品师', 4, 3, 3, 7, '做的甜品让人心情变好。'),
    ('YG301', '老陈', '包间厨师·梅', 5, 4, 3, 8, '擅长宴席大菜。'),
    ('YG302', '秀兰', '包间厨师·兰', 6, 5, 3, 9, '一手好刀工，做菜干净利落。'),
    ('YG303', '阿竹', '包间厨师·竹', 7, 6, 3, 5, '年轻有冲劲的新厨师。'),
    ('YG401', '小芳', '服务员', 8, 1, 2, 13, '笑容甜美，手脚麻利。'),
    ('YG402', '阿力', '传菜员', 8, 2, 2, 12, '力气大，一次能端五个盘子。'),
    ('YG403', '小跑', '服务员', 8, 3, 2, 11, '走路带风，从不让客人久等。'),
    ('YG501', '钱多多', '收银员', 9, 5, 2, 14, '算账又快又准。'),
]


def skill_num(kind, lv):
    """The num list of one star: small levels 0 to 4 for the passive kinds, parameters for the others."""
    if kind == 1:
        return [10 + lv * 10 + s * 2 for s in range(5)]
    if kind in (2, 3):
        return [5 + lv * 5 + s for s in range(5)]
    if kind == 4:  # chance, cook speed, walk speed, duration, interval
        return [20 + lv * 3, 20 + lv * 2, 20 + lv * 2, 10, 30]
    if kind == 11:  # chance, walk speed, duration, interval
        return [20 + lv * 3, 30 + lv * 2, 10, 30, 0]
    if kind == 5:  # chance (halved when cast), memory level, most drops lying
        return [40 + lv * 4, 1 + lv // 4, 3, 0, 0]
    if kind == 6:  # chance, eat speed percent
        return [10 + lv * 3, 10 + lv, 0, 0, 0]
    if kind == 10:  # chance, dishes flashed
        return [10 + lv * 3, 1 + lv // 5, 0, 0, 0]
    if kind == 12:  # chance, walking speed-up of the next group
        return [10 + lv * 3, 0.5, 0, 0, 0]
    return [10 + lv * 3, 0, 0, 0, 0]


for eid, name, title, etype, unlock, attr, special, comment in EMPLOYEES:
    n = L('emp_' + eid, name)
    add('NPC', id=eid, name=n, template='role_' + eid, iconAtlas='HeadAtlas', iconCircle='head_' + eid, employee=1)
    skills = []
    for slot, kind in (('score', 1), ('attr', attr), ('sp', special)):
        sid = '%s_%s' % (eid, slot)
        skills.append(sid)
        for lv in range(11):
            add('EmployeeSkill', id=sid, name=L('skill_%d' % kind, SKILL_KINDS[kind]), info='',
                tips=L('skill_%d_tips' % kind, '%s：效果随员工星级提升。' % SKILL_KINDS[kind]), lv=lv, type=kind,
                num=['%g' % v for v in skill_num(kind, lv)],
                cd=0 if kind in (1, 2, 3) else 60, atlas='EmployeeSkillAtlas', icon='skill_%d' % kind,
                icon_lock='skill_%d_lock' % kind)
    clothes = ['%s_C1' % eid]
    if eid in ('YG101', 'YG401'):
        clothes.append('%s_C2' % eid)
    # Casual wear sold for diamonds on the clothes tab.
    if eid in ('YG401', 'YG402', 'YG403', 'YG501', 'YG201', 'YG202', 'YG203'):
        clothes.append('%s_C3' % eid)
    for cl in clothes:
        special_suit = cl.endswith('C2')
        casual = cl.endswith('C3')
        cname = L('clothes_' + cl, ('%s·%s' % (name, '限定华服')) if special_suit else
                  ('%s·休闲装' % name) if casual else '%s·工作服' % name)
        for clv in (1, 2, 3):
            add('EmployeeClothes', id=cl, name=cname, info=L('clothes_info', '穿上服装可以提升员工能力。'), level=clv,
                upOpen=clv < 3, animSp=special_suit, lvUpCost='1005:%d' % (10 * clv), skin='skin_%s' % cl,
                skillType=3 if etype in (8, 9) else 1, skillNum='%g' % (clv * (4 if special_suit else 2)),
                path='%s_UI' % cl, template='role_%s' % cl, show_anim='show', show_pic='clothes_%s' % cl,
                getType='gamePass' if special_suit else 'diamond',
                getTypeConst='1003' if special_suit else '200' if casual else '0',
                getTypeBtnText=L('clothes_btn_pass' if special_suit else 'clothes_btn_buy',
                                 '通行证获得' if special_suit else '钻石购买'),
                getTypeTips=L('clothes_tips_pass' if special_suit else 'clothes_tips_buy',
                              '购买春日通行证即可获得' if special_suit else '消耗钻石解锁服装'),
                repeatReward='1005:30')
    add('Employee', id=eid, name=n, workDesc=L('emp_%s_work' % eid, '负责%s的工作。' % title),
        oneDesc=L('emp_%s_one' % eid, comment), desc=L('emp_%s_desc' % eid, '%s，%s%s' % (name, title, comment)),
        typeText=L('emp_%s_title' % eid, title), isOpen=eid != 'YG303', getType='interview', type=etype,
        unlockLv=unlock, interviewCost='' if eid == 'YG101' else '1001:100' if eid == 'YG401' else '1001:%d' % (unlock * 1500),
        lvUpCost=[':'.join(str((lv + 1) * 200 + s * 100) for s in range(4)) for lv in range(10)] + ['0'],
        starUpCost=['5001:%d#1001:%d' % (lv + 1, (lv + 1) * 1000) for lv in range(10)] + ['0'],
        skill=skills, clothes=clothes, repeatReward=10, iconCircle='head_' + eid, iconSquare='portrait_' + eid,
        bodyIcon='body_' + eid)
# The placeholder chef of a private room without a hired chef: a row but never a record.
add('Employee', id='YG000', name=L('npc_YG000', '帮厨'), workDesc='', oneDesc='', desc='', typeText='', isOpen=False,
    getType='', type=5, unlockLv=0, interviewCost='', lvUpCost=[], starUpCost=[], skill=[], clothes=[], repeatReward=0,
    iconCircle='head_YG000', iconSquare='', bodyIcon='')
add('NPC', id='YG000', name='npc_YG000', template='role_YG000', iconAtlas='HeadAtlas', iconCircle='head_YG000',
    employee=1)
add('NPC', id='NPC_boss', name=L('npc_boss', '老板'), template='role_boss', iconAtlas='HeadAtlas', iconCircle='head_boss')
add('NPC', id='NPC_elf', name=L('npc_elf', '小灵'), template='role_elf', iconAtlas='HeadAtlas', iconCircle='head_elf')

# ---------------------------------------------------------------------------------------------
# Decoration
# ---------------------------------------------------------------------------------------------

AREAS = [('101', '大堂', 1, 0, ['hallDining', 'hall', 'cash', 'kitchen']), ('102', '雅间·梅', 2, 300, ['room1']),
         ('103', '雅间·兰', 4, 8000, ['room2']), ('104', '雅间·竹', 6, 30000, ['room3']),
         ('105', '门外', 8, 100000, ['outside'])]
GROUP_NAMES = {'outside': '门外', 'cash': '收银台', 'hall': '大堂摆件', 'hallDining': '大堂桌椅', 'kitchen': '后厨',
               'room1': '雅间·梅', 'room2': '雅间·兰', 'room3': '雅间·竹'}
for g, n in GROUP_NAMES.items():
    L(g, n)
# The slots, as the decoration screen titles them.
SLOT_NAMES = {'hallDining_table1': '一号桌', 'hallDining_table2': '二号桌', 'hall_dec1': '挂饰', 'hall_dec2': '盆景',
              'hall_dec3': '摆件', 'cash_table1': '收银台', 'kitchen_dec1': '灶台', 'room1_table': '雅间桌',
              'room1_dec': '屏风', 'room2_table': '雅间桌', 'room3_table': '雅间桌', 'yard_table': '石桌'}
for slot, n in SLOT_NAMES.items():
    L(slot, n)
# The hall tables the map has beyond the decorated slots, by the table menu screen's name of a table.
for i, n in enumerate('一二三四五六', start=1):
    if 'hallDining_table%d' % i not in LANG:
        L('hallDining_table%d' % i, n + '号桌')
DECS = [
    # id, name, group, slot, suit, unlock lv, cost type, price, points, other type, other num, getType
    ('D10101', '木质方桌', 'hallDining', 'hallDining_table1', 'S1', 1, 0, 0, 10, 0, 0, 'level'),
    ('D10102', '红木八仙桌', 'hallDining', 'hallDining_table1', 'S2', 2, 0, 1200, 30, 2, 5, 'level'),
    ('D10401', '木质长桌', 'hallDining', 'hallDining_table2', 'S1', 1, 0, 0, 10, 0, 0, 'level'),
    ('D10501', '松木方桌', 'hallDining', 'hallDining_table3', 'S1', 2, 0, 800, 12, 0, 0, 'level'),
    ('D10601', '榆木方桌', 'hallDining', 'hallDining_table4', 'S1', 3, 0, 1500, 14, 0, 0, 'level'),
    ('D10701', '樟木长桌', 'hallDining', 'hallDining_table5', 'S2', 4, 0, 3000, 16, 0, 0, 'level'),
    ('D10801', '楠木长桌', 'hallDining', 'hallDining_table6', 'S2', 5, 0, 5000, 18, 0, 0, 'level'),
    ('D10402', '雕花长桌', 'hallDining', 'hallDining_table2', 'S2', 1, 1, 30, 20, 2, 5, 'level'),
    ('D10201', '竹编灯笼', 'hall', 'hall_dec1', 'S1', 1, 0, 200, 15, 0, 0, 'level'),
    ('D10202', '绿植盆景', 'hall', 'hall_dec2', 'S2', 2, 0, 800, 25, 1, 10, 'level'),
    ('D10301', '青花瓷瓶', 'hall', 'hall_dec3', 'S1', 3, 1, 60, 50, 1, 20, 'shop'),
    ('D10302', '招财猫', 'hall', 'hall_dec3', 'S2', 2, 0, 1500, 30, 0, 0, 'level'),
    ('D11101', '原木收银台', 'cash', 'cash_table1', 'S1', 1, 0, 300, 10, 0, 0, 'level'),
    ('D12101', '铜锅灶台', 'kitchen', 'kitchen_dec1', 'S2', 2, 0, 600, 20, 2, 5, 'level'),
    ('D20101', '梅花圆桌', 'room1', 'room1_table', 'S1', 2, 0, 0, 30, 0, 0, 'level'),
    ('D20201', '梅花屏风', 'room1', 'room1_dec', 'S1', 2, 0, 600, 15, 2, 5, 'level'),
    ('D30101', '兰花圆桌', 'room2', 'room2_table', 'S2', 4, 0, 0, 40, 0, 0, 'level'),
    ('D41001', '竹影圆桌', 'room3', 'room3_table', 'S2', 6, 1, 120, 60, 1, 30, 'shop'),
    ('D50101', '石桌石凳', 'outside', 'yard_table', 'S2', 8, 0, 30000, 80, 0, 0, 'level'),
]
# Later levels' furnishings: alternatives for the slots of the opened areas (the first two tables keep
# their own two). What gold alone buys up to
# each level is a little more than the next environment mark, so diamonds are never needed to rise.
LATER_SUITS = {3: 'S3', 4: 'S3', 5: 'S4', 6: 'S4', 7: 'S5', 8: 'S5'}
SUIT_WORDS = {'S3': '简约', 'S4': '复古', 'S5': '海韵'}
SLOT_WORDS = {'hallDining_table1': '方桌', 'hallDining_table2': '长桌', 'hallDining_table3': '餐桌',
              'hallDining_table4': '茶桌', 'hallDining_table5': '圆桌', 'hallDining_table6': '卡座',
              'hall_dec1': '吊灯', 'hall_dec2': '盆栽', 'hall_dec3': '摆件', 'cash_table1': '收银台',
              'kitchen_dec1': '灶台', 'room1_table': '梅间圆桌', 'room1_dec': '梅间屏风', 'room2_table': '兰间圆桌',
              'room3_table': '竹间圆桌'}
SLOT_GROUP = {s: s.split('_')[0] if not s.startswith('hallDining') else 'hallDining' for s in SLOT_WORDS}
LATER_DECS = {
    # level: (slots, points each, gold price each); the prices stay within what the level's hour of
    # business earns beside the star-ups' ink and manuals
    3: (['hallDining_table3', 'hallDining_table4', 'hall_dec1', 'hall_dec2', 'cash_table1', 'kitchen_dec1'], 48, 1200),
    4: (['hallDining_table3', 'hallDining_table4', 'hall_dec3', 'room1_table', 'room1_dec', 'room2_table'], 40, 3000),
    5: (['hallDining_table5', 'hallDining_table6', 'hall_dec1', 'hall_dec2', 'cash_table1', 'room2_table'], 50, 4500),
    6: (['hallDining_table5', 'hallDining_table6', 'hall_dec3', 'kitchen_dec1', 'room1_table', 'room3_table'], 62, 6000),
    7: (['hallDining_table3', 'hallDining_table4', 'hall_dec1', 'hall_dec2', 'room2_table', 'room3_table'], 78, 8000),
    8: (['hallDining_table5', 'hallDining_table6', 'hall_dec3', 'cash_table1', 'kitchen_dec1', 'room3_table'], 85, 10000),
}
for lv, (slots, points, price) in LATER_DECS.items():
    suit = LATER_SUITS[lv]
    for i, slot in enumerate(slots, start=1):
        DECS.append(('D6%d1%02d' % (lv, i), SUIT_WORDS[suit] + SLOT_WORDS[slot], SLOT_GROUP[slot], slot, suit, lv, 0,
                     price + 100 * i, points, 0, 0, 'level'))
# Every decoration is an item too (the suit details show it in the item popup).
for did, name, *_ in DECS:
    if not any(r['id'] == did for r in ROWS['GameItem']):
        item(did, name, '装点餐厅的%s。' % name, type_=8, quality=2)
for did, name, group, slot, suit, lv, ctype, price, points, otype, onum, get in DECS:
    add('DecorationItemData', id=did, name=L('dec_' + did, name), info=L('dec_%s_info' % did, '精心挑选的%s，让餐厅更有格调。' % name),
        groupType=group, decType=slot, suit=suit, isOpen=True, getType=get, decLv=1, unlockLv=lv, costType=ctype,
        price=price, decPoint=points, otherPointType=otype, otherPointNum=onum,
        lockText=L('dec_lock_text', '未解锁'), lockTips=L('dec_lock_tips_%d' % lv, '店铺进阶至【%s】后可解锁' % LEVEL_NAMES[lv - 1]),
        lockText2=L('dec_lock_text2', '区域未解锁'), lockTips2=L('dec_lock_tips2_%d' % lv, '店铺进阶至【%s】后才能使用' % LEVEL_NAMES[lv - 1]),
        template='Dec_' + did, pic='dec_' + did, repeatReward='1001:%d' % max(500, price),
        repeatTips=L('dec_repeat', '已拥有{decName}，转化为{itemName}'))
for aid, name, lv, cost, groups in AREAS:
    free = [d[0] for d in DECS if d[2] in groups and d[7] == 0 and d[6] == 0]
    add('DecorationArea', id=aid, name=L('area_' + aid, name), isOpen=aid != '105', unlockLv=lv, unlockCost=cost,
        groupType=groups, freeDec=free, template='Area_' + aid)
add('DecorationSuit', id='S1', suitName=L('suit_S1', '古韵中式'), suitPic='suit_S1', page=1, jumpID='2', jumpConst='D10301',
    lockText=L('suit_lock', '暂未解锁'))
add('DecorationSuit', id='S2', suitName=L('suit_S2', '田园小清新'), suitPic='suit_S2', page=2, jumpID='2', jumpConst='D10202',
    lockText='suit_lock')
for sid, page, name in (('S3', 3, '现代简约'), ('S4', 4, '复古西洋'), ('S5', 5, '海岛风情')):
    add('DecorationSuit', id=sid, suitName=L('suit_' + sid, name), suitPic='suit_' + sid, page=page, jumpID='2',
        jumpConst=next(d[0] for d in DECS if d[4] == sid), lockText='suit_lock')
add('DecGroupGift', id='DG1001', name=L('decgift_DG1001', '梅园雅间套装'), desc='', decGroup='room1', dec=['D20101', 'D20201'],
    lockTips=L('decgift_lock', '解锁雅间·梅后才能使用'), repeatReward='1002:50',
    repeatTips=L('decgift_repeat', '已拥有{decGroupName}，转化为{itemName}'))
for dec in ('D10301', 'D10202', 'D41001'):
    add('DecBox', boxID='DB1001', dec=dec, lockTips='')

# ---------------------------------------------------------------------------------------------
# Merge boards
# ---------------------------------------------------------------------------------------------

CHAINS = [  # one chain per menu type: levels 1..5 stay on the board, level 6 is a memory taken as an item
    ['青菜籽', '嫩芽', '小青菜', '一把青菜', '蔬菜篮', '前菜灵感'],
    ['茶叶', '茶包', '一壶清茶', '果茶', '花果茶礼盒', '饮品灵感'],
    ['鸡蛋', '一盘鸡蛋', '鸡蛋篮', '蛋饺', '金蛋', '主菜灵感'],
    ['豆芽', '四季豆', '西兰花', '时蔬拼盘', '时蔬礼篮', '时蔬灵感'],
    ['麦穗', '面粉', '面团', '手工面', '面点蒸笼', '主食灵感'],
    ['砂糖', '奶油', '蛋糕坯', '水果蛋糕', '双层蛋糕', '甜品灵感'],
]
for c, chain in enumerate(CHAINS):
    for lv, name in enumerate(chain, start=1):
        mid = '2%d0%d' % (c, lv)
        add('Merge', id=mid, name=L('merge_' + mid, name), introduce=L('merge_%s_intro' % mid, '合成两个相同的%s可以升级。' % name),
            level=lv, show=lv < 6, weight=max(0, 6 - lv) * 2, type=c,
            mergeResult=['%s:2%d0%d' % (mid, c, lv + 1)] if lv < 6 else [], product_num=0, time=0, Cost=0,
            price=5 * lv * lv)
        if lv == 6:
            item(mid, name, '集齐%s可以解锁新的%s菜谱。' % (name, MENU[c]), type_=2, quality=4)
        elif mid == '2001':
            item('2001', CHAINS[0][0], '最基础的食材。', type_=2, quality=1)
        else:
            # Every board piece is an item too: rewards and gift packs hand pieces out by item id.
            item(mid, name, '合成面板上的食材。', type_=2, quality=min(4, (lv + 1) // 2))
# The producers come rarely from the role; each serves 40 taps before it is used up.
for pid, name, outs in [('2601', '菜篮子', ['2001:4', '2101:3', '2201:3']), ('2701', '冰柜', ['2301:3', '2401:4', '2501:3'])]:
    add('Merge', id=pid, name=L('merge_' + pid, name), introduce=L('merge_%s_intro' % pid, '点击%s生产一级食材。' % name), level=1,
        show=True, weight=1, type=0, product=outs, product_num=1, time=40, Cost=1, price=0)
    item(pid, name, '选中后点击，免费生产一级食材。', type_=2, quality=3)

DM_CHAINS = [('DM11', ['木屑', '木条', '木板', '木凳', '木桌', '雕花木桌']), ('DM12', ['棉线', '布头', '布匹', '坐垫', '桌布', '刺绣屏风'])]
for prefix, chain in DM_CHAINS:
    for lv, name in enumerate(chain, start=1):
        mid = '%s%02d' % (prefix, lv)
        add('DecMerge', id=mid, name=L('decmerge_' + mid, name), introduce=L('decmerge_%s_intro' % mid, '装修合成材料：%s。' % name),
            level=lv, show=True, weight=max(0, 4 - lv), exchange=lv == 6, exchangeReward='DM1001:%d' % (20 * lv) if lv == 6 else '',
            mergeResult=['%s:%s%02d' % (mid, prefix, lv + 1)] if lv < 6 else [], product_num=0, time=0, Cost=0,
            canSell=lv < 6, price=2 * lv)
add('DecMerge', id='DM1008', name=L('decmerge_DM1008', '工具箱'), introduce=L('decmerge_DM1008_intro', '点击工具箱生产装修材料。'),
    level=1, show=True, weight=0, exchange=False, product=['DM1101:3', 'DM1201:2'], product_num=1, time=50, Cost=1,
    canSell=False, price=0)
# The decoration shop sells decorations for model coins (a tile gives one; owned ones show sold out).
for i, (iid, price) in enumerate([('D10102', 40), ('D10202', 40), ('D10302', 50), ('D10402', 30), ('D10701', 60),
                                  ('D10801', 80), ('D12101', 40), ('D20201', 40), ('D10301', 100), ('D41001', 150)]):
    add('DecMergeShop', id=str(101 + i), itemID=iid, times=1, num=1, priceType='DM1001', price=price)

MA_ITEMS = [  # activity 101 (spring merge) and 103 (tea party order board)
    ('MA10111', '101', '樱花瓣', 1, '', 'MA10112'), ('MA10112', '101', '樱花枝', 2, '', 'MA10113'),
    ('MA10113', '101', '樱花束', 3, '', 'MA10114'), ('MA10114', '101', '樱花篮', 4, '', 'MA10115'),
    ('MA10115', '101', '樱花树', 5, '', 'MA10116'), ('MA10116', '101', '樱花仙子', 6, '', ''),
]
for mid, act, name, lv, group, nxt in MA_ITEMS:
    add('MergeActivityMerge', id=mid, activityID=act, name=L('ma_' + mid, name), introduce=L('ma_%s_intro' % mid, '春日活动物品：%s。' % name),
        level=lv, groupType=group, show=True, weight=max(0, 4 - lv), exchange=lv == 6,
        exchangeReward='MA10101:%d' % (10 * lv) if lv == 6 else '', mergeResult=['%s:%s' % (mid, nxt)] if nxt else [],
        canSell=lv < 6, price=lv, backItem='MA10102:1')
add('MergeActivityMerge', id='MA10117', activityID='101', name=L('ma_MA10117', '花篮工坊'), introduce=L('ma_MA10117_intro', '点击产出樱花瓣。'),
    level=1, show=True, product=['MA10111:1'], product_num=1, time=60, Cost=1, productPic='ma_MA10117_product')
add('MergeActivityMerge', id='MA10118', activityID='101', name=L('ma_MA10118', '花神礼盒'), introduce=L('ma_MA10118_intro', '打开获得活动奖励。'),
    level=1, show=False, backItem='MA10101:20')
for mid, name, lv in [('MA10205', '樱花糖盒', 5), ('MA10206', '樱花糖塔', 6)]:
    add('MergeActivityMerge', id=mid, activityID='102', name=L('ma_' + mid, name), introduce=L('ma_%s_intro' % mid, '樱花糖果系列。'),
        level=lv, show=True, exchange=lv == 6, exchangeReward='MA10101:60' if lv == 6 else '',
        mergeResult=['%s:MA1020%d' % (mid, lv + 1)] if lv < 6 else [], canSell=True, price=lv)
# The order board's two producers: the ice box makes drinks, the paper makes stickers; they never run out.
add('MergeActivityMerge', id='MA10204', activityID='103', name='item_MA10204', introduce='item_MA10204_desc', level=1,
    show=True, product=['MA10311:1'], product_num=1, time=0, Cost=1, productPic='ma_MA10204_product')
ORDER_CHAINS = [('spring_drink', 'MA1031', ['柠檬片', '柠檬水', '蜂蜜柠檬', '柠檬气泡水']),
                ('spring_paster', 'MA1032', ['小贴纸', '花朵贴纸', '樱花贴纸', '限定贴纸'])]
for group, prefix, names in ORDER_CHAINS:
    for lv, name in enumerate(names, start=1):
        mid = '%s%d' % (prefix, lv)
        add('MergeActivityMerge', id=mid, activityID='103', name=L('ma_' + mid, name), introduce=L('ma_%s_intro' % mid, '茶会材料：%s。' % name),
            level=lv, groupType=group, show=True, weight=max(0, 4 - lv),
            mergeResult=['%s:%s%d' % (mid, prefix, lv + 1)] if lv < len(names) else [], canSell=True, price=lv,
            backItem='MA10301:%d' % lv)
add('MergeActivityMerge', id='MA10304', activityID='103', name='item_MA10304', introduce='item_MA10304_desc', level=1,
    show=True, product=['MA10321:1'], product_num=1, time=0, Cost=1, productPic='ma_MA10304_product')
# The first order is the one a new player's board starts with: three drinks, one merged drink, a sticker.
ORDERS = [('10301', 'GK10002', ['spring_drink:4', 'spring_paster:1'], 1, [['MA10311', 'MA10311', 'MA10311', 'MA10312'], ['MA10321']], 'MA10301:40'),
          ('10302', 'GK10001', ['spring_drink:2', 'spring_paster:1'], 1, [['MA10312', 'MA10313'], ['MA10322']], 'MA10301:50'),
          ('10303', 'GK10004', ['spring_drink:3', 'spring_paster:1'], 2, [['MA10311', 'MA10312', 'MA10312'], ['MA10321']], 'MA10301:45'),
          ('10304', 'GK10006', ['spring_drink:4', 'spring_paster:1'], 1, [['MA10312', 'MA10312', 'MA10313', 'MA10313'], ['MA10323']], 'MA10301:60')]
for oid, role, groups, fill, slots, reward in ORDERS:
    add('MergeActivityOrder', id=oid, activityID='103', role=role, weight=10, productType='tea', groupType=groups, fillType=fill,
        groupTypeItem=[':'.join(s) for s in slots], itemOrderType=1, reward=reward)
for i, (iid, lv, main, refresh, times, num, ptype, price) in enumerate([
        ('DB1001', 1, True, False, 1, 1, 'MA10301', 300), ('1002', 1, False, True, 3, 20, 'MA10301', 80),
        ('1003', 1, False, True, 5, 10, 'MA10301', 30), ('MA10302', 1, False, True, 5, 20, 'MA10301', 25),
        ('5001', 2, False, True, 3, 2, 'MA10301', 60), ('YG401_C2', 3, True, False, 1, 1, 'MA10301', 500)]):
    add('MergeActivityShop', id='3%02d' % (i + 1), activityID='103', itemID=iid, level=lv, main=main, refresh=refresh, times=times,
        num=num, priceType=ptype, price=price, tips=L('ma_shop_tips_%d' % lv, '店铺进阶至【%s】可购买' % LEVEL_NAMES[lv - 1]))
for i, (atype, num, reward, text) in enumerate([(24, '1', 'MA10301:20', '今日登录游戏'), (3, '30', 'MA10301:30', '接待{num}桌顾客点单'),
                                               (1, '102', 'MA10301:50', '解锁{num}'), (23, '4', 'MA10301:80', '店铺进阶至{num}')]):
    add('MergeActivityTask', id='T103%02d' % (i + 1), activityID='103', order=i + 1, type=atype, num=num, reward=reward, mode=1,
        text=L('ma_task_103_%d' % (i + 1), text), jumpID=['', '3', '16', '16'][i])

# ---------------------------------------------------------------------------------------------
# Elves and garden
# ---------------------------------------------------------------------------------------------

ELF_TYPES = ['花之精灵', '水之精灵', '火之精灵', '风之精灵']
# The fruit screen's plant items, one per elf type, and the two speed-ups of the elf screens.
for t, n in enumerate(['花之灵气', '水之灵气', '火之灵气', '风之灵气'], start=1):
    item(str(18003 + t), n, '在精灵椿树上种下一颗%s的果实。' % ELF_TYPES[t - 1], quality=2, getWay=['way_elf_shop'])
item('18008', '催熟露珠', '使精灵果实的生长时间减少。', quality=2, getWay=['way_elf_shop'])
item('18009', '灵石催化剂', '使灵石的生产时间减少。', quality=2, getWay=['way_elf_shop'])
for t, n in enumerate(ELF_TYPES, start=1):
    L('elf_type_%d' % t, n)
ELVES = [('elf001_1', '小花', 1, 1), ('elf001_2', '花蕾', 1, 2), ('elf002_1', '露珠', 2, 1), ('elf002_2', '浪花', 2, 2),
         ('elf003_1', '火苗', 3, 2), ('elf003_2', '焰心', 3, 3), ('elf004_1', '清风', 4, 2), ('elf004_2', '旋风', 4, 3)]
for eid, name, etype, rare in ELVES:
    add('Elf', id=eid, name=L('elf_' + eid, name), info=L('elf_%s_info' % eid, '住在精灵树上的%s。' % ELF_TYPES[etype - 1]), rare=rare,
        type=etype, weight=10 if rare == 1 else 5 if rare == 2 else 2, template='elf_' + eid, SkeletonData='elf_%s_SkeletonData' % eid,
        atlas='ElfAtlas', icon='elf_' + eid, skin='default', notRipeIcon='fruit_%d_green' % etype, ripeIcon='fruit_%d_ripe' % etype,
        fruitTime=600 * rare, color=rare == 3, strong=10 * rare, shiny=5 * rare, byeGift='18001:%d' % (20 * rare))
for t in range(1, 5):
    add('ElfCodex', id=str(t), type=t, typeDesc='elf_type_%d' % t, name=L('codex_tab_%d' % t, ELF_TYPES[t - 1][:1] + '系'),
        elf=[e[0] for e in ELVES if e[2] == t], reward='1002:%d' % (30 * t))
# A perfect fill covers every square of the (block + 1) x (block + 1) grid, 10 points a square.
for i, (star, times, block, reward) in enumerate([(1, -1, 1, '18002:1'), (1, 1, 2, '1002:10'), (2, -1, 2, '18003:2'),
                                                  (2, 1, 3, '18010:1'), (3, -1, 3, '18023:2'), (3, 1, 4, '18011:1')]):
    add('ElfOrder', id=str(101 + i), name=L('elforder_%d' % (101 + i), '精灵的委托%d' % (i + 1)), star=star, times=times,
        weight=10, block=block, soulReward=10 * (block + 1) ** 2, bigReward=reward)
for i, (iid, pool, res, price, count, weight) in enumerate([('18002', 1, 1, 15.7, 1, 10), ('18003', 1, 1, 30, 1, 10),
                                                           ('18010', 2, 2, 50, 1, 5), ('18011', 2, 2, 50, 1, 5),
                                                           ('18023', 2, 1, 80, 1, 10), ('1003', 3, 1, 20, 10, 10)]):
    add('ElfShopGoods', id=str(201 + i), itemID=iid, poolId=pool, resType=res, price=price, count=count, weight=weight)
for i, (iid, times, price) in enumerate([('18001', 10, [5, 10, 20]), ('18002', 5, [20]), ('18003', 5, [20]), ('18023', 3, [40])]):
    add('ElfShopManna', id=str(301 + i), itemID=iid, main=i == 0, times=times, num=1, priceType='1002', price=price)
ELF_SKILLS = [(1400 + t, t) for t in range(1, 16)]
for sid, t in ELF_SKILLS:
    if t <= 6:
        name, text = '%s烹饪加速' % MENU[t - 1], '%s的烹饪时间缩短' % MENU[t - 1]
    elif t <= 12:
        name, text = '%s售价提升' % MENU[t - 7], '%s的售价提升' % MENU[t - 7]
    else:
        name, text = {13: ('员工健步', '员工的行走速度提升'), 14: ('顾客健步', '顾客的行走速度提升'), 15: ('食欲大开', '顾客的用餐速度提升')}[t]
    add('ElfSkill', id=str(sid), name=L('elfskill_%d' % sid, name), info=L('elfskill_%d_info' % sid, text + '。'),
        bonusText=L('elfskill_%d_bonus' % sid, name),
        weight=10, type=t, num=5 if t <= 12 else 10, pic='elfskill_%d' % t)
for sid, sname, key, color in STONES:
    add('ElfStone', id=sid, weight=10, name=sname, key=key, color=color, type=color + 1, bornTime=300 + 120 * color,
        pic='stone_' + key)
# Order slots: one at first, all three from level 3 (the record has three).
TREE = [(1, 1, '1:2', '1001:2000', 2, '1', 1, 1, 1, 1800), (2, 1, '2:5', '1001:6000', 3, '1.2', 2, 2, 2, 1800),
        (3, 2, '1:5', '18001:200', 4, '1.4', 3, 3, 2, 1500), (4, 2, '2:7', '18001:500', 5, '1.6', 4, 3, 3, 1500),
        (5, 3, '1:8', '18001:900', 6, '1.8', 5, 3, 3, 1200), (6, 3, '', '', 6, '2', 6, 3, 3, 1200)]
for lv, skin, up, cost, fruits, speed, elves, orders, star, otime in TREE:
    add('ElfTree', id=str(lv), skin=skin, upType=up, upCost=cost, fruitNum=fruits, fruitSpeed=speed, elfNum=elves, orderNum=orders,
        orderStar=star, orderTime=otime)

# Coin and item events hold reward strings; a bonus or malus holds a percentage and lasts `times` landings.
CL_EVENTS = [('E1', '踩到香蕉皮，后退{0}格', 1, ['1', '2'], 0, 3, 10, 'gd_back'),
             ('E2', '顺风而行，前进{0}格', 2, ['2', '3'], 0, 3, 10, 'gd_forward'),
             ('E3', '花园币加成{0}%', 3, ['50', '100'], 3, 2, 6, 'gd_double'),
             ('E4', '花园币减少{0}%', 4, ['30'], 2, 2, 6, 'gd_minus'),
             ('E5', '捡到一袋花园币', 5, ['CL1001:20', 'CL1001:30'], 0, 4, 12, 'gd_coin'),
             ('E6', '发现一张贴纸', 6, [], 0, 1, 4, 'gd_sticker'),
             ('E7', '获得道具×{0}', 7, ['1003:10', '8001:1'], 0, 3, 8, 'gd_item')]
for eid, text, etype, num, times, maxn, weight, icon in CL_EVENTS:
    add('CLEvents', id=eid, text=L('clevent_' + eid, text), type=etype, num=num, times=times, maxEventNum=maxn, weight=weight,
        atlas='GardenAtlas', icon=icon)


def ring(width, height):
    cells = [(0, x) for x in range(width)] + [(y, width - 1) for y in range(1, height)]
    cells += [(height - 1, x) for x in range(width - 2, -1, -1)] + [(y, 0) for y in range(height - 2, 0, -1)]
    return cells

for map_id, w, h, is_open in [('map1', 10, 10, True), ('map2', 12, 8, True), ('map3', 11, 9, False)]:
    cells = ring(w, h)
    assert len(cells) == 36, (map_id, len(cells))
    for i, (y, x) in enumerate(cells):
        add('CLMap', map_id=map_id, id=str(i + 1), Y=y, X=x, isOpen=is_open if i == 0 else False)
for i, (iid, suit, times, num, ptype, now, price) in enumerate([('8001', 'S2', 10, 1, '1002', 8, 10), ('1003', '', 5, 20, 'CL1001', 40, 40),
                                                               ('D10202', 'S2', 1, 1, 'CL1001', 200, 260), ('18002', '', 5, 1, 'CL1001', 60, 60)]):
    add('CLShop', id=str(401 + i), itemID=iid, suit=suit, activityId=['201'], times=times, num=num, priceType=ptype, nowPrice=now,
        price=price)
item('CL1001', '花园币', '在花园里获得的货币，可以在花园商店兑换奖励。', quality=2)
STICKERS = [('ST101', '蝴蝶', 1), ('ST102', '蜻蜓', 1), ('ST103', '瓢虫', 1), ('ST201', '向日葵', 2), ('ST202', '郁金香', 2),
            ('ST203', '雏菊', 2)]
for sid, name, page in STICKERS:
    add('CLStickers', id=sid, name=L('sticker_' + sid, name), type=page, pageName=L('sticker_page_%d' % page, ['昆虫', '花卉'][page - 1]),
        atlas='StickerAtlas', icon='sticker_' + sid)
for i, (ttype, num, reward, desc, jump) in enumerate([(23, '6', '8001:3', '店铺进阶至{num}', '16'), (7, '5000', '8001:2', '累计营业收入{num}金币', '3'),
                                                     (1, '102', 'CL1001:50', '解锁{num}', '16'), (2, 'D10202', '8001:2', '解锁装饰{num}', '4'),
                                                     (27, '3:2', 'CL1001:80', '拥有{num1}道{num2}星菜谱', '8')]):
    add('CLTask', missionID='CT%02d' % (i + 1), order=i + 1, type=ttype, num=num, reward=reward, mode=1, desc=L('cltask_%d' % (i + 1), desc),
        jumpID=jump)

# ---------------------------------------------------------------------------------------------
# Shop, products and passes
# ---------------------------------------------------------------------------------------------

for i, (count, price) in enumerate([(60, 6), (300, 30), (680, 68), (1280, 128), (3280, 328), (6480, 648)]):
    add('ShopDimond', id='dm%d' % (i + 1), price=price, payText='%d钻石' % count, goodsID='diamond%d' % count,
        title=L('shop_dm_%d' % count, '%d钻石' % count), count=count, atlas='ShopAtlas', res='diamond_pack_%d' % (i + 1))
GIFTS = [
    # id, name, type, page, pageType, price, rewards, conditions, num, jumpConds, jumpNum, goods, start, end
    # the opening and sign-in packs pop up once the store is decorated (environment score 2000)
    ('clgPropPack_1', '开业大吉礼包', 1, 1, 1, 6, ['1002:120', '1001:5000', '6001:3'], [1], ['2'], [1, 2], ['2', '2000'], 'gift_open', '', ''),
    ('growPack_1', '成长礼包', 1, 1, 2, 30, ['1002:300', '5001:10', '5002:2'], [1, 5], ['3', '3'], [], [], 'gift_grow', '', ''),
    ('dailyPack_1', '每日特惠', 2, 1, 3, 1, ['1002:20', '1003:30'], [1], ['2'], [], [], 'gift_daily', '', ''),
    ('limitPack_1', '春日限时礼包', 3, 1, 4, 68, ['1002:680', 'YG401_C2:1'], [1], ['3'], [], [], 'gift_spring',
     '2026-03-01-00:00:00', '2027-06-30-23:59:59'),
    ('weekPack_1', '每周补给', 4, 1, 5, 12, ['1002:120', '5001:5'], [1], ['2'], [], [], 'gift_week', '', ''),
    ('limitDaily_1', '限时每日礼包', 5, 1, 6, 3, ['1002:40', '1001:3000'], [1], ['2'], [], [], 'gift_limit_daily',
     '2026-01-01-00:00:00', '2027-12-31-23:59:59'),
    ('signPack_1', '七日登录礼包', 6, 1, 7, 18, ['1002:60'], [1], ['2'], [1, 2], ['2', '2000'], 'gift_sign', '', ''),
    ('freePack_1', '新手福利', 1, 0, 1, 0, ['1001:1000'], [], [], [], [], '', '', ''),
    # the dice garden's prop pack, sold in the garden shop only
    ('gardenPack_1', '花园道具礼包', 5, 0, 1, 6, ['CL1001:30', '1001:2000'], [], [], [], [], 'clgPropPack_1',
     '2026-01-01-00:00:00', '2027-12-31-23:59:59'),
]
for order, (gid, name, gtype, page, ptype, price, rewards, conds, nums, jconds, jnums, goods, start, end) in enumerate(GIFTS):
    add('ShopGift', id=gid, price=price, payText=name, goodsID=goods, name=L('gift_' + gid, name), type=gtype, page=page, pageType=ptype,
        order=order + 1, maxBuyTimes=1 if gtype in (1, 3, 6) else 3, startTime=start, endTime=end, reward=rewards,
        levelReward=gtype == 6, buyType=1, orgPrice=price * 3 if gtype == 6 else 0, bonusText=300 if price else 0,
        conditions=conds, num=nums, atlas='ShopAtlas', res='icon_' + gid, bgPic='bg_gift_%d' % gtype, effect=1 if gtype == 3 else 0,
        jump=1 if jconds else 0, jumpConditions=jconds, jumpConditionsNum=jnums, showTime=3600 if gtype == 6 else 0,
        showText='', showIcon='', jumpText='')
for lv, reward in enumerate([['1002:60', '1001:2000'], ['1002:80', '5001:3'], ['1002:120', '5002:1']], start=1):
    add('ShopGiftLevelReward', giftID='signPack_1', level=lv, levelLimit=False, conditions=[], conditionsNum=[], reward=reward)
add('ShopGiftSp', id='SSP1001', price=12, payText='进阶特惠', goodsID='gift_sp1001', name=L('giftsp_SSP1001', '进阶特惠'),
    reward=['growPack_1'], priceUsd='1.99', conditions='1:3', time=7200, icon='icon_sp1001')
add('ShopGiftClothes', id='SGC1001', price=30, payText='新春华服', goodsID='gift_clothes1001', name='YG101_C2', reward1='YG101_C2',
    reward2=['1005:50', '1002:100'], text1=L('giftclothes_SGC1001_1', '主厨·新春华服'),
    text2=L('giftclothes_SGC1001_2', '喜庆的新春华服，穿上后烹饪速度提升。'), text3=L('giftclothes_SGC1001_3', '限时特惠，错过不再有'),
    priceUsd='4.99', conditions='1:4', time=86400, icon='icon_sgc1001')
for i, (num, price) in enumerate([(500, 20), (1500, 55), (5000, 170)]):
    add('ShopMoney', id='money%d' % (i + 1), title=L('shop_money_%d' % (i + 1), ['一袋金币', '一箱金币', '一车金币'][i]), num=num,
        price=price, atlas='ShopAtlas', res='gold_pack_%d' % (i + 1))
for mid, name, price, get, daily, once in [('yueka101', '月卡', 30, ['1002:300'], ['1002:100', '1003:50'], 30),
                                           ('ad101', '免广告特权·周', 18, ['20001:10'], ['20001:5'], 7),
                                           ('ad102', '免广告特权·月', 45, ['20001:30'], ['20001:5'], 30),
                                           ('ad103', '永久免广告', 98, ['20001:50'], [], 9999)]:
    add('ShopMonthly', id=mid, price=price, payText=name, goodsID=mid, name=L('monthly_' + mid, name), getReward=get, dailyReward=daily,
        onceTime=once, maxTime=9999 if mid == 'ad103' else 180, atlas='ShopAtlas', res='icon_' + mid, bgPic='bg_' + mid)
for bid, name, price, stone in [('elfBasket101', '灵石小篮', 12, 20), ('elfBasket102', '灵石大篮', 30, 60)]:
    add('ShopElfBasket', id=bid, price=price, payText=name, goodsID=bid.lower(), conditions=[1], num=['5'], name=L('basket_' + bid, name),
        getReward=['18023:%d' % (stone // 10)], onceTime=30, maxTime=90, maxStone=stone)
PROPS = [('1003', 1, 1, 200, 10, 10, 1), ('6001', 1, 2, 15, 1, 5, 1), ('5001', 2, 1, 500, 2, 10, 2), ('5002', 2, 2, 30, 1, 5, 3),
         ('1004', 3, 1, 300, 5, 10, 2), ('7001', 3, 2, 10, 1, 5, 3), ('1005', 4, 1, 400, 5, 10, 4)]
# Pools 5 and 6: the ink and training manuals the star-ups take, for gold, in packs that grow with the
# store level (the larger pack of a level is the likelier draw).
PROPS += [('1004', 5, 1, 600, 20, 10, 2), ('1004', 5, 1, 1000, 30, 20, 4), ('1004', 5, 1, 1600, 50, 40, 6),
          ('1004', 5, 1, 2000, 80, 80, 8),
          ('5001', 6, 1, 800, 4, 10, 2), ('5001', 6, 1, 1200, 8, 20, 4), ('5001', 6, 1, 1800, 14, 40, 6),
          ('5001', 6, 1, 2400, 20, 80, 8)]
for i, (pid, pool, res, price, count, weight, lv) in enumerate(PROPS):
    add('ShopProp', id=str(501 + i), propId=pid, poolId=pool, resType=res, price=price, count=count, weight=weight, minSceneLevel=lv)
for i, (lv, rewards) in enumerate([(1, ['1001:3000:50', '1002:30:30', '5001:2:20']), (4, ['1001:8000:50', '1002:60:30', '5002:1:20']),
                                   (7, ['1001:20000:50', '1002:120:30', '5002:2:20'])]):
    add('ShopStampReward', id=str(i + 1), level=lv, reward=rewards)
PASSES = [('1001', 1, '冬日通行证', '2025-12-01-00:00:00', '2026-01-31-23:59:59', '2026-02-07-23:59:59', 'gamepass1001'),
          ('1002', 2, '冬日华服通行证', '2025-12-01-00:00:00', '2026-01-31-23:59:59', '2026-02-07-23:59:59', 'gamepass1002'),
          ('1003', 1, '春日通行证', '2026-12-01-00:00:00', '2027-02-28-23:59:59', '2027-03-07-23:59:59', 'gamepass1003'),
          ('1004', 2, '春日华服通行证', '2026-12-01-00:00:00', '2027-02-28-23:59:59', '2027-03-07-23:59:59', 'gamepass1004')]
for pid, ptype, name, start, end, close, goods in PASSES:
    # The current season opens from the first store level, so a new player meets both passes.
    add('GamePass', id=pid, price=68 if ptype == 1 else 98, payText=name, goodsID=goods, type=ptype, name=name, startTime=start,
        endTime=end, closeTime=close, level=4 if start < '2026-12' else 1, buyLvCost=60, basicTask=3, highTask=2,
        levelTips=L('pass_lock', '店铺进阶至【%s】开放通行证' % LEVEL_NAMES[3]), mainTitle=name,
        mainText=L('pass_main_%d' % ptype, '购买高级通行证可领取全部豪华奖励' if ptype == 1 else '购买华服通行证可获得限定服装'),
        seriesText=L('pass_series_' + pid, name), mainPic='pass_main_' + pid, mainIcon='pass_icon_' + pid, titleIcon='pass_title_' + pid,
        buttonBg='pass_btn_' + pid, skin_giftTitleIcon='pass_skin_gift_' + pid if ptype == 2 else '',
        giftTitleIcon='pass_gift_' + pid, skin_previewIcon1='pass_preview1_' + pid if ptype == 2 else '',
        skin_previewIcon2='pass_preview2_' + pid if ptype == 2 else '')
    for lv in range(1, 16):
        basic = ['1001:%d' % (1000 * lv), '1003:20', '5001:2'][lv % 3]
        high = 'YG101_C2:1' if (ptype == 2 and lv == 15) else ['1002:%d' % (10 * lv), '5002:1', '1005:10'][lv % 3]
        add('GamePassLevel', id=pid, level=lv, exp=100 + 20 * (lv - 1), basicReward=basic, highReward=high)
    # Three basic rows for three basic draws: every day offers the first checkout, a new player's first task.
    for j, (ttype, tp, num, text, jump) in enumerate([(0, 6, 1, '结账{0}桌顾客', '3'), (0, 9, 10, '在合成面板生产{0}次', '6'),
                                                     (0, 16, 5, '收取{0}颗爱心', '10'),
                                                     (1, 7, 2000, '营业收入{0}金币', '3'), (1, 11, 1, '研发菜谱{0}次', '7'),
                                                     (1, 14, 1, '升级员工{0}次', '9')]):
        add('GamePassTask', id=pid, taskID='%s_%02d' % (pid, j + 1), type=ttype, propID=L('passtask_%d_%d' % (tp, num), text),
            exp=40 if ttype == 0 else 80, testType=tp, testNum=num, jumpID=jump)
for lv in range(2, 11):
    add('GrowFund', id=str(lv), price=30, payText='成长基金', goodsID='growfund' if lv == 2 else '',
        basicReward='1002:%d' % (10 * lv), highReward='1002:%d' % (60 * lv), bonusText=1000)
# A recipe for 30 ink: with the prop shop's ink packs, the way to new recipes of a player who does not develop.
for i, (iid, lv, price, num) in enumerate([('1301', 2, 30, 1), ('5001', 2, 20, 2), ('1003', 1, 10, 20), ('6001', 3, 30, 1)]):
    add('InkShop', id=str(601 + i), item=iid, level=lv, price=price, num=num,
        tips=L('inkshop_tips_%d' % lv, '店铺进阶至【%s】可购买' % LEVEL_NAMES[lv - 1]))
for i, (iid, lv, times, price, num) in enumerate([('1002', 3, 3, 10, 20), ('5001', 3, 5, 5, 2), ('7001', 3, 10, 3, 1), ('1005', 4, 5, 8, 5)]):
    add('GuaShop', id=str(701 + i), item=iid, level=lv, times=times, price=price, num=num,
        tips=L('guashop_tips_%d' % lv, '店铺进阶至【%s】可兑换' % LEVEL_NAMES[lv - 1]))

# ---------------------------------------------------------------------------------------------
# Live operations
# ---------------------------------------------------------------------------------------------

ACTS = [('101', '春日合成', 1, '2026-03-01-00:00:00', '2026-04-30-23:59:59', 3),
        ('102', '樱花糖果屋', 1, '2025-04-01-00:00:00', '2025-04-30-23:59:59', 3),
        ('103', '春日茶会', 2, '2026-01-01-00:00:00', '2027-12-31-23:59:59', 1),
        ('104', '冬日茶会', 2, '2025-12-01-00:00:00', '2026-01-31-23:59:59', 3),
        ('201', '梦幻花园', 3, '2026-12-01-00:00:00', '2027-06-30-23:59:59', 2)]
# The main screen opens activities from the second level on, so a level-1 row's tip names that level.
for aid, name, atype, start, end, lv in ACTS:
    add('Activity', id=aid, name=name, type=atype, startTime=start, endTime=end, level=lv,
        levelTips=L('act_lock_%d' % lv, '店铺进阶至【%s】后参加活动' % LEVEL_NAMES[max(lv, 2) - 1]), powerBasicMax=100 if atype == 2 else 0,
        powerUpTime=120 if atype == 2 else 0, adTimes=3, adNum=30, diamondTimes=3, diamondNum=50, diamondPrice=30,
        mainText=name, mainPic='act_main_' + aid, buttonBg='act_btn_' + aid, titleBg='act_title_' + aid,
        rewardIcon='suit_S2' if atype == 3 else 'act_reward_' + aid)
for lv in range(1, 6):
    add('BlessLevel', id=str(lv), exp=100 * lv, weight=[60 - 8 * lv, 25, 10 + 4 * lv, 5 + 4 * lv], freeCost=5 + lv, freeTimes=3,
        cashCost=1000 * lv, cashTimes=3, diamondCost=20, refreshAd=2, refreshCash=500 * lv, refreshCashTimes=3, refreshDiamond=10)
    prizes = [(1, 1001, 500 * lv), (1, 1003, 10), (2, 5001, 1 + lv // 2), (2, 1004, 5), (3, 1002, 10 * lv), (3, 5002, 1),
              (4, 1002, 50 * lv), (4, 18010, 1)]
    for j, (rare, iid, count) in enumerate(prizes):
        add('BlessReward', level=str(lv), rewardID='%d%02d' % (lv, j + 1), rare=rare, enterWeight=10, pickWeight=40 // rare,
            reward=iid, rewardNum=count)
# The buffs' texts say what the readers do with them: staff speeds, customer speeds, doubled hearts, flashing dishes.
for bid, name, desc, btype, param, t, maxn in [('1001', '妙手生花', '员工烹饪和走动速度提升', 1, 20, 600, 3),
                                               ('1002', '宾客盈门', '顾客走路和用餐速度提升', 2, 30, 600, 3),
                                               ('1003', '好评如潮', '顾客评价获得的美味心翻倍', 3, 20, 600, 3),
                                               ('1004', '大厨附体', '每道做好的菜都会闪光', 4, 40, 600, 3)]:
    add('DailyBless', id=bid, name=L('dailybless_' + bid, name), desc=L('dailybless_%s_desc' % bid, desc + '。'), type=btype, param=param,
        time=t, maxNum=maxn)
for rid, lv, reward in [('101', 2, '1002:10'), ('102', 5, '1002:20'), ('103', 8, '5001:3'), ('104', 12, '1002:50')]:
    add('DailyBlessReward', id=rid, level=lv, reward=reward)
MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
day = 0
for m, n in enumerate(MONTH_DAYS, start=1):
    for d in range(1, n + 1):
        day += 1
        add('Calendar', id=str(day), date='%d月%d日' % (m, d), eventID=[], roles=[])
for i, (iid, lv, rare, weight, num) in enumerate([('1001', 3, 1, 30, [200, 501]), ('1003', 3, 1, 30, [5, 11]), ('7002', 3, 2, 20, [1, 3]),
                                                  ('5001', 3, 2, 15, [1]), ('1002', 3, 3, 10, [5, 11]), ('5002', 3, 3, 5, [1]),
                                                  ('1001', 3, 4, 6, [20, 51]), ('1003', 3, 4, 3, [1, 3]),
                                                  ('7002', 3, 4, 2, [1]), ('18010', 5, 4, 2, [1])]):
    add('GuaReward', id=str(801 + i), item=iid, level=lv, rare=rare, weight=weight, num=num)
PURPLE = [('P101', 1, 1, 30, 6, '10', ['16001:10', '1001:1000'], '3', '招待客人', '帮我招待X桌客人吧！'),
          ('P102', 2, 1, 25, 9, '20', ['16001:15', '1003:10'], '6', '备齐食材', '请在合成面板生产X次。'),
          ('P103', 3, 2, 20, 12, '2', ['16001:20', '1004:5'], '8', '精进厨艺', '把菜谱升级X次。'),
          ('P104', 4, 2, 15, 25, '1:2', ['16001:30', '1002:10'], '7', '新品研发', '研发X道饮品。'),
          ('P105', 5, 3, 10, 16, '30', ['16001:50', '1002:20'], '10', '人气之星', '在留言墙收取X颗爱心。'),
          ('P106', 3, 1, 20, 7, '2000', ['16001:20', '1001:1500'], '3', '生意兴隆', '营业赚取X金币。'),
          ('P107', 3, 2, 18, 8, '15', ['16001:20', '1003:10'], '3', '热情服务', '为客人上菜X次。')]
for tid, rare, lv, weight, ttype, num, reward, jump, title, desc in PURPLE:
    add('PurpleTask', taskID=tid, rare=rare, level=lv, weight=weight, type=ttype, num=num, reward=reward, jumpID=jump,
        title=L('purple_%s_title' % tid, title), desc=L('purple_%s_desc' % tid, desc), leftRole='NPC_boss', createRole='GK10003',
        dialog=['0:' + L('purple_%s_dialog' % tid, '老板，能帮我个忙吗？'), '1:' + L('purple_dialog_ok', '包在我身上！')])
QA = [('QA101', 2, '老板，你知道番茄炒蛋先放番茄还是先放蛋吗？', '先炒蛋', '先炒番茄', '果然是行家！', '嗯……也有人这么做。',
       ['1001:500', '1001:300']),
      ('QA102', 3, '请问酸梅汤里最重要的是哪一味？', '乌梅', '白糖', '没错，乌梅才是灵魂！', '甜是甜了，少了点酸味。',
       ['1002:10', '0']),
      ('QA103', 4, '做红烧肉要不要先焯水？', '要焯水', '直接炖', '去腥又干净，学到了！', '这样腥味会有点重哦。',
       ['5001:2', '1001:500'])]
for qid, lv, q, a, b, ra, rb, reward in QA:
    add('RandomQA', id=qid, lv=lv, waitTime=30, times=2, adReward=qid != 'QA102', leftRole='NPC_boss', createRole='GK10004',
        chatFront=[L('qa_%s_front' % qid, '老板，考考你！')], choice=[L('qa_%s_q' % qid, q), L('qa_%s_a' % qid, a), L('qa_%s_b' % qid, b)],
        chatA=[L('qa_%s_ra' % qid, ra)], chatB=[L('qa_%s_rb' % qid, rb)], reward=reward, finish=L('qa_finish', '下次再来找你聊！'),
        timeOut=L('qa_timeout', '老板太忙了，我先走啦。'))
for d, (stype, reward, text) in enumerate([(0, '1002:50', '50钻石'), (1, 'YG201:1', '前菜师小雅'), (0, '1001:5000', '5000金币'),
                                          (0, '5001:5', '5本培训手册'), (2, '6001:3', '3个能量核桃'), (0, '5002:2', '2张进阶证书'),
                                          (2, 'D10301:1', '青花瓷瓶装饰')], start=1):
    add('SignSevenReward', id=str(d), type=stype, reward=reward, rewardText=L('sign_%d' % d, text))
CHAPTERS = {1: '小店开张', 2: '初露锋芒', 3: '声名远扬', 4: '更上一层楼', 5: '未完待续'}
for c, n in CHAPTERS.items():
    L('chapter_%d' % c, n)
# Chapter 1 is played in the restaurant alone: orders, a bill, a cleared table and a hire.
TASKS = [
    (1, [(23, '1', '店铺达到{num}'), (3, '2', '接待{num}桌顾客点单'), (6, '1', '为{num}桌顾客结账'), (5, '1', '清理{num}张餐桌'),
         (13, '2', '招聘{num}名员工')]),
    (2, [(9, '5', '在合成面板生产{num}次'), (12, '1', '升级菜谱{num}次'), (7, '1000', '累计营业收入{num}金币'),
         (2, 'D10201', '解锁装饰{num}'), (10, '1', '合成出{num}个灵感'), (11, '1', '研发菜谱{num}次'), (23, '2', '店铺进阶至{num}'),
         (3, '20', '接待{num}桌顾客点单'), (14, '3', '升级员工{num}次'), (22, '6', '拥有{num}道菜谱'), (16, '10', '收取{num}颗爱心'),
         (18, '150', '环境评分达到{num}'), (1, '102', '解锁{num}'), (27, '3:1', '拥有{num1}道{num2}星菜谱'), (23, '3', '店铺进阶至{num}')]),
    (3, [(17, '3', '在商店购买{num}次道具'), (26, '2', '祈福{num}次'), (20, '300', '菜谱评分达到{num}'), (19, '200', '员工评分达到{num}'),
         (21, '3', '查看{num}次顾客评价'), (23, '4', '店铺进阶至{num}')]),
    (4, [(1, '103', '解锁{num}'), (27, '5:2', '拥有{num1}道{num2}星菜谱'), (7, '50000', '累计营业收入{num}金币'),
         (13, '5', '招聘{num}名员工'), (24, '1', '登录游戏'), (23, '5', '店铺进阶至{num}')]),
]
# How reports move each kind: counted while shown, counted always (owned recipes), or set by the game.
TASK_MODES = {3: 2, 5: 2, 6: 2, 7: 2, 9: 2, 10: 2, 11: 2, 12: 2, 13: 2, 14: 2, 16: 2, 17: 2, 20: 2, 21: 2, 26: 2, 22: 1}
for chapter, tasks in TASKS:
    for i, (ttype, num, desc) in enumerate(tasks, start=1):
        tid = '%d%03d' % (chapter, i) if chapter < 10 else str(chapter * 1000 + i)
        add('Task', missionID=tid, order=chapter * 100 + i, type=ttype, num=num, reward=['1001:%d' % (500 * chapter), '1002:10'][i % 2],
            mode=TASK_MODES.get(ttype, 0), text=L('task_%s_text' % tid, desc),
            desc='task_%s_text' % tid, chapter=chapter, chapterName='chapter_%d' % chapter,
            chapterReward=['1002:%d' % (50 * chapter), '5001:%d' % (2 * chapter)],
            jumpID={23: '16', 6: '3', 5: '3', 9: '6', 12: '8', 7: '3', 13: '9', 2: '4', 10: '6', 11: '7', 3: '3', 14: '9', 22: '7', 16: '10',
                    18: '4', 1: '16', 27: '8', 17: '11', 26: '32', 20: '8', 19: '9', 21: '10', 24: ''}[ttype])
add('Task', missionID='10001', order=1001, type=23, num='11', reward='1002:10', mode=0, text=L('task_10001_text', '更多章节敬请期待'),
    desc='task_10001_text', chapter=5, chapterName='chapter_5', chapterReward=['1002:100'], jumpID='')

# ---------------------------------------------------------------------------------------------
# Guides and dialogue
# ---------------------------------------------------------------------------------------------

# The sample conversation of the dialogue player (F7 in the window): its lines and branch texts.
for key, text in [('Talk_1001', '今天的客人好像特别多。'), ('Talk_1002', '要不要先把菜单准备好？'),
                  ('Talk_1003', '好，先把菜单写清楚，客人点菜更快。'), ('Talk_1004', '客人到了可不能让他们久等。'),
                  ('Talk_1005', '那就开张吧！')]:
    L(key, text)
# The beginner line: waking up in the new restaurant, its name, the six dishes, the hall and the first guests.
for key, text in [('Guide_102', '……这是哪里？我好像做了一个很长很长的梦。'),
                  ('Guide_103', '你终于醒啦！这里是你的餐厅，从今天起你就是老板啦。'),
                  ('Guide_104', '开张之前，先给餐厅起个好听的名字吧！'),
                  ('Guide_106', '好名字！再来看看我们餐厅的六道招牌菜。'),
                  ('Guide_108', '菜单有了，可大堂还空着。点击大堂的锁牌，把大堂买下来吧！'),
                  ('Guide_111', '大堂布置好了，桌椅都摆上了，客人马上就要来了！'),
                  ('Guide_112', '客人坐下后，点击桌上的气泡点菜，菜做好了点出餐口上菜，吃完再点气泡收钱。'),
                  ('Guide_114', '任务完成后可以领取奖励，跟着任务一步步把餐厅做大吧！')]:
    L(key, text)
# The recipe line's two stages on the development screen.
L('Guide_302', '这里是灵感槽，合成得到的菜品碎片会放在这里。')
L('Guide_303', '把碎片拖到研发区，研发一道新菜谱吧！')
# The staff line's hint on the hiring page, and the evaluation line's two overlays.
L('Guide_403', '这里可以招聘服务员，用人才电话就能面试新员工。')
L('Guide_502', '顾客满意会送上爱心，爱心攒够就能领取奖励。')
L('Guide_503', '这里是顾客的评价，看看大家怎么说吧！')


def graph_entries():
    """The node graphs of content/graphs (guide lines and conversations), addressed by their name."""
    folder = os.path.join(ROOT, 'content', 'graphs')
    names = sorted(f[:-len('.graph.json')] for f in os.listdir(folder) if f.endswith('.graph.json'))
    return [{'address': n, 'kind': 'nodegraph', 'file': 'graphs/%s.graph.json' % n} for n in names]


# ---------------------------------------------------------------------------------------------
# Global values
# ---------------------------------------------------------------------------------------------

def g(id, desc, const1=None, const2=None, const3=None, param1=None, param2=None, param3=None):
    add('Global', id=id, desc=desc, const1=const1, const2=const2, const3=const3, param1=param1, param2=param2, param3=param3)

g('G0001', '点击灶台减少的烹饪秒数', const3='0.5')
g('G901', '开场等待装饰区域锁牌的最长秒数', const3='10')
g('G001', '体力恢复上限', const1=100)
g('G002', '恢复1点体力的秒数', const1=120)
g('G003', '钻石购买体力：价格、体力', param1=[20, 50])
g('G004', '能量核桃增加的体力', const1=20)
g('G005', '每日广告恢复体力次数', const1=5)
g('G006', '广告恢复的体力', const1=30)
g('G007', '普通评价增长区间', param1=[10, 21])
g('G008', '好评增长区间', param1=[15, 31])
g('G009', '差评增长区间', param1=[5, 16])
g('G010', '礼物评价增长区间', param1=[1, 4])
g('G011', '弹幕发射间隔秒数', const1=3)
g('G012', '弹幕飞过屏幕的秒数区间', param3=['6', '9'])
g('G014', '初始菜谱', param2=['R001', 'R101', 'R201', 'R301', 'R401', 'R501'])
g('G015', '道具页自动刷新分钟', const1=15)
g('G016', '道具页每日刷新次数', const1=5)
g('G017', '道具页刷新价格', param1=[0, 10, 20, 40])
g('G018', '每日免费钻石次数', const1=3)
g('G019', '免费领取的钻石', const1=10)
g('G020', '每日免费金币次数', const1=3)
g('G021', '免费金币倍数', const1=500)
g('G022', '广告冷却秒数', const1=30)
g('G023', '离线收益广告每日次数', const1=3)
g('G024', '刮刮乐广告每日次数', const1=3)
g('G025', '每日委托广告刷新次数', const1=3)
g('G026', '每日委托金币刷新价格', param1=[500, 1000, 2000])
g('G027', '每日委托钻石刷新价格', param1=[10, 20, 40])
g('G028', '每日委托宝箱一', param2=['1002:20', '3'])
g('G029', '每日委托宝箱二', param2=['5002:1', '5'])
g('G030', '广告加速果实分钟', const1=30)
g('G031', '生长露水加速分钟', const1=60)
g('G032', '果实立即成熟每分钟钻石', const1=1)
g('G033', '广告加速灵石分钟', const1=30)
g('G034', '灵石加速器加速分钟', const1=60)
g('G035', '灵石立即完成每分钟钻石', const1=1)
g('G036', '每日免费刷新精灵订单次数', const1=3)
g('G037', '刷新精灵订单的钻石', const1=10)
g('G038', '精灵杂货铺刷新秒数', const1=14400)
g('G039', '精灵杂货铺付费刷新次数', const1=5)
g('G040', '精灵杂货铺刷新价格', param1=[10, 20, 30, 50])
g('G041', '当前通行证', const2='1003')
g('G043', '当前华服通行证', const2='1004')
g('G044', '装修体力上限', const1=60)
g('G045', '恢复1点装修体力的秒数', const1=180)
g('G046', '每日广告恢复装修体力次数', const1=3)
g('G047', '广告恢复的装修体力', const1=20)
g('G048', '每日钻石恢复装修体力次数', const1=3)
g('G049', '钻石恢复的装修体力', const1=30)
g('G050', '钻石恢复装修体力价格', param1=[40, 30, 20])
g('G060', '花园地图事件上限', const1=12)
g('G061', '颜色相同时获得的花园币', const2='CL1001:20')
g('G062', '集齐贴纸页的奖励', const2='1002:50')
g('G063', '颜色不同时获得的花园币', const2='CL1001:10')
g('G064', '购买骰子的数量', const2='1:3:5')
g('G065', '每日广告获得骰子次数', const1=3)
g('G066', '骰子价格与每日购买上限', const2='20:5')
g('G067', '贴纸册阶段所需贴纸数', param1=[2, 4, 6])
g('G068', '贴纸册阶段奖励', param2=['1001:2000', '1002:30', 'D10202:1'])
g('G069', '评价奖励广告翻倍每日次数', const1=5)
g('G070', '新合成面板自带的灵感', param2=['2006:1', '2206:1', '2506:1'])

# ---------------------------------------------------------------------------------------------
# Texts named by the code
# ---------------------------------------------------------------------------------------------

for key, text in [
        ('Paying', '支付中…'), ('PayFailed', '支付失败，请稍后重试'), ('EmployeeSkinRepeat', '已拥有该服装，转化为{0}'),
        ('Ad101_Desc', '购买后7天内观看广告可直接领取奖励'), ('Ad102_Desc', '购买后30天内观看广告可直接领取奖励'),
        ('VipTime', '剩余{0}天'), ('AdTicket_Time', '免广告券有效期：{0}'), ('AdTicket_Count', '免广告券×{0}'),
        ('LimitBuyTimes', '限购{0}/{1}'), ('getWay_shopGoods_tips', '前往商店购买'), ('NoItem', '暂无物品'),
        ('Guide_204', '点击合成面板，开始准备食材吧！'), ('Guide_205', '把两个相同的食材拖到一起就能合成哦。'),
        ('Guide_504_1', '顾客的评价会出现在留言墙上。'), ('Guide_701', '花金币升级菜谱，售价和菜谱评分都会提高！'), ('Guide_702', '升星进度攒满4格就能升星，星级越高，菜品越容易闪光。'),
        ('Guide_801', '这里是私信，客人们会托你办事哦。'), ('Guide_802', '完成委托可以获得紫薯积分。'), ('Guide_803', '积分攒够就能打开每日宝箱！'),
        ('Guide_901', '这里是祈福池，转盘上有六份祝福奖励。'), ('Guide_902', '第一次祈福免费，点这里试试吧！'),
        ('Guide_903', '每次祈福都会增加祈福池的经验，等级越高奖励越丰厚。'),
        ('Guide_1004', '精灵住进小屋后会生产灵石。'), ('Guide_1102', '欢迎来到梦幻花园！先选一个喜欢的颜色吧。'), ('Guide_1103', '选好颜色就点开始吧！'),
        ('Guide_1105', '掷出骰子向前走吧，走到格子上会触发各种事件。'), ('Guide_601', '店铺进阶后，员工也可以升级啦！点这里花费钞票为员工升级。'),
        ('Guide_602', '每升4级就能升星，升星后员工的技能会变得更强哦！'), ('tech_only_hint', '这段文字只写在技术文本表里'),
        ('tips_multiline', '第一行提示<br>第二行提示')]:
    if key == 'tech_only_hint':
        continue
    L(key, text)
# The second floor's hints, typed while the player waits: short lines.
for key, text in [(1006, '选一颗果实种下。'), (1007, '点击让果实立即成熟。'), (1008, '你得到了新精灵！'),
                  (1009, '精灵会产出灵石。'), (1011, '点击精灵看看它。'), (1012, '点击加速灵石制作。'),
                  (1013, '点击立即完成。'), (1014, '灵石好了，点击收取。'), (1017, '点击第一个订单。'),
                  (1018, '这里是灵力进度。'), (1019, '灵力满了领大奖。'), (1020, '把灵石摆满盘子。'),
                  (1021, '点击灵石可旋转。'), (1022, '把灵石拖进盘中。'), (1023, '点击提交订单！')]:
    L('Guide_%d' % key, text)
# The board's tutorial types each text while the player waits: short lines.
for i, text in enumerate([
        '欢迎来到春日茶会！', '客人想要特调饮品。', '点击冰箱做出柠檬片。', '把柠檬片拖进杯子里。',
        '相同材料可以合成。', '合成的也能放进杯子。', '点击花茶壶做新材料。', '把它也拖进杯子里。',
        '杯子满了，点击领取！', '茶会币可在商店兑换。'], start=10201):
    L('Guide_MA%d' % i, text)
add('TechLanguage', id='tech_only_hint', Chinese='这段文字只写在技术文本表里', ChineseF='這段文字只寫在技術文本表裡',
    English='This text lives in the tech table only', Thai='')
add('TechLanguage', id='Paying', Chinese='技术表里的支付中', ChineseF='支付中', English='Paying', Thai='')
add('TechLanguage', id='net_error', Chinese='网络连接失败，请检查网络后重试', ChineseF='網絡連接失敗，請檢查網絡後重試',
    English='Network error, please try again', Thai='')

for key in sorted(LANG):
    add('Language', id=key, Chinese=LANG[key], textBubblePic='')



def write_day_night_strip(path, width=256, height=16):
    """The calendar badge's strip: one game day across its width, night on [0, 0.4) and the day
    (the first 60 % of a game day) on [0.4, 1), so that a day starts 0.4 of a width in."""
    import struct
    import zlib
    night, day, dusk = (28, 36, 84), (150, 206, 240), (250, 160, 90)

    def mix(a, b, t):
        return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))

    def colour(u):
        if u < 0.34:
            return night
        if u < 0.4:
            return mix(night, dusk, (u - 0.34) / 0.06)
        if u < 0.46:
            return mix(dusk, day, (u - 0.4) / 0.06)
        if u < 0.94:
            return day
        return mix(day, dusk, (u - 0.94) / 0.06)

    rows = []
    for _ in range(height):
        line = bytearray([0])
        for x in range(width):
            line += bytes(colour((x + 0.5) / width))
        rows.append(bytes(line))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
           chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(png)


def write_placeholder_art():
    """The item atlas (its sprites are placeholders of their size until there is art) and the
    catalogue entries of the item, where-to-get and badge pictures and of the tables."""
    import json
    atlases = {}
    for row in ROWS['GameItem']:
        atlases.setdefault(row['atlas'], []).append(row['iconSmall'])
    for row in ROWS['SceneNewPlay']:
        atlases.setdefault(row['atlas'], []).append(row['pic'])
    os.makedirs(os.path.join(ROOT, 'content', 'atlases'), exist_ok=True)
    # The dishes and empty plates on tables, panels and stoves: small pieces of the scene.
    recipe_sizes = {}
    for row in ROWS['Recipe']:
        atlases.setdefault(row['smallAtlas'], []).extend([row['iconSmall'], row['iconEmpty']])
        recipe_sizes[row['iconSmall']] = 20
        recipe_sizes[row['iconEmpty']] = 26
    # The garden's cell events and stickers.
    for row in ROWS['CLEvents']:
        atlases.setdefault(row['atlas'], []).append(row['icon'])
    for row in ROWS['CLStickers']:
        atlases.setdefault(row['atlas'], []).append(row['icon'])
    # The skill icons of the staff details screen.
    atlases.setdefault('EmployeeSkillAtlas', []).extend(
        sorted({r['icon'] for r in ROWS['EmployeeSkill']}) + ['employee_icon_skill_2', 'employee_icon_skill_3'])
    for atlas, names in sorted(atlases.items()):
        sprites = [{'name': n, 'rect': [0, 0, recipe_sizes.get(n, 128), recipe_sizes.get(n, 128)]} for n in sorted(set(names))]
        with open(os.path.join(ROOT, 'content', 'atlases', atlas + '.atlas.json'), 'w', encoding='utf-8') as f:
            json.dump({'sprites': sprites}, f, ensure_ascii=False, indent=1)
            f.write('\n')
    path = os.path.join(ROOT, 'content', 'catalog.json')
    catalog = json.load(open(path, encoding='utf-8'))
    entries = [e for e in catalog['entries'] if e['kind'] == 'audio']
    for atlas in sorted(atlases):
        entries.append({'address': atlas, 'kind': 'spriteatlas', 'file': 'atlases/%s.atlas.json' % atlas})
    # The staff screens' portraits and clothes pictures.
    staff_pics = {r['iconSquare'] for r in ROWS['Employee'] if r['iconSquare']} | {r['show_pic'] for r in ROWS['EmployeeClothes']}
    singles = sorted({r['iconSmall'] for r in ROWS['ItemGetWay']} | {'icon_lock', 'guide_finger'} | staff_pics |
                     {r[k] for r in ROWS['SceneLevel'] for k in ('icon', 'iconLock')} |
                     {r['suitPic'] for r in ROWS['DecorationSuit']} | {r['pic'] for r in ROWS['DecorationItemData']} |
                     {r['iconBig'] for r in ROWS['Recipe']} |
                     # The passes' and activities' banners, titles and buttons.
                     {r[k] for r in ROWS['GamePass'] for k in ('mainPic', 'mainIcon', 'titleIcon', 'buttonBg', 'giftTitleIcon',
                                                               'skin_giftTitleIcon', 'skin_previewIcon1', 'skin_previewIcon2') if r[k]} |
                     {r[k] for r in ROWS['Activity'] for k in ('mainPic', 'buttonBg', 'titleBg', 'rewardIcon') if r[k]})
    entries += [{'address': n, 'kind': 'sprite'} for n in singles]
    write_day_night_strip(os.path.join(ROOT, 'content', 'art', 'calendar_day_night.png'))
    entries.append({'address': 'calendar_day_night', 'kind': 'sprite', 'file': 'art/calendar_day_night.png'})
    # Tables are text assets addressed by their name, so a content update can ship a new one.
    entries += [{'address': name, 'kind': 'text', 'file': 'Configs/%s.txt' % name} for name, _, _ in TABLES]
    entries += graph_entries()
    catalog['entries'] = entries
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(catalog, f, ensure_ascii=False, indent=1)
        f.write('\n')


def write_staff_figures():
    """The figures of the staff screens: one per employee ("<id>_UI") and one per clothes set (its
    path), drawn in a colour of their own until there is art."""
    import json
    folder = os.path.join(ROOT, 'content', 'skeletons')
    palette = ['#e8a33c', '#6fb3d2', '#d96c8a', '#8bc34a', '#b39ddb', '#ff8a65', '#4db6ac', '#f06292', '#9ccc65',
               '#ffb74d', '#7986cb', '#a1887f']
    figures = {}
    for i, row in enumerate(r for r in ROWS['Employee'] if r['iconSquare']):
        figures[row['id'] + '_UI'] = (palette[i % len(palette)], ['default'], ['front_stand_sp', 'front_stand_idle'])
    for row in ROWS['EmployeeClothes']:
        colour, skins, clips = figures.get(row['path'], (palette[len(figures) % len(palette)], [], []))
        figures[row['path']] = (colour, sorted(set(skins) | {'default', row['skin']}), sorted(set(clips) | {row['show_anim']}))
    for name, (colour, skins, clips) in sorted(figures.items()):
        data = {'name': name, 'width': 80, 'height': 160, 'color': colour, 'defaultMix': 0.1,
                'bones': [{'name': 'root'}, {'name': 'body', 'parent': 'root', 'y': 70}], 'skins': skins,
                'animations': [{'name': c, 'duration': 1.0} for c in clips]}
        with open(os.path.join(folder, name + '.json'), 'w', encoding='utf-8') as f:
            json.dump(data, f, ensure_ascii=False, indent=1)
            f.write('\n')


write_all()
write_placeholder_art()
write_staff_figures()
# The pictures of keys that have none yet, drawn from shapes.
sys.path.insert(0, os.path.join(ROOT, 'tools'))
import draw_art  # noqa: E402
draw_art.main([])
print('wrote %d tables, %d rows, %d texts' % (len(TABLES), sum(len(r) for r in ROWS.values()), len(LANG)))
