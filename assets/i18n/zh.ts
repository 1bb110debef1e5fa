<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="msg0">
        <source>Exit game</source>
        <translation>退出游戏</translation>
    </message>
    <message id="msg1">
        <source>Are you sure you want to exit from the game?</source>
        <translation>确定要退出游戏吗？</translation>
    </message>
    <message id="msg2">
        <source>Game connection lost</source>
        <translation>游戏连接已断开</translation>
    </message>
    <message id="msg3">
        <source>The connection to server has been broken; you will exit from the game soon!</source>
        <translation>与服务器的连接已中断，即将退出游戏！</translation>
    </message>
    <message id="msg4">
        <source>The game has ended!</source>
        <translation>游戏已结束！</translation>
    </message>
    <message id="msg5">
        <source>Username and password do not match! Or the account has been disabled!</source>
        <translation>用户名与密码不符！或帐号已被停用！</translation>
    </message>
    <message id="msg6">
        <source>Relogin of the same IP is not allowed</source>
        <translation>不允许同一IP重复登录</translation>
    </message>
    <message id="msg7">
        <source>Login Timeout!</source>
        <translation>登录超时！</translation>
    </message>
    <message id="msg8">
        <source>Already login</source>
        <translation>帐号已登录</translation>
    </message>
    <message id="msg9">
        <source>Your currency settings are incorrect, please contact agent!</source>
        <translation>您的币种设置有误，请联系代理！</translation>
    </message>
    <message id="msg10">
        <source>The game has been closed! Please login next time!</source>
        <translation>游戏已关闭！请下次再登录！</translation>
    </message>
    <message id="msg11">
        <source>Failed to login!</source>
        <translation>登录失败</translation>
    </message>
    <message id="msg12">
        <source>Unknown error!</source>
        <translation>未知错误！</translation>
    </message>
    <message id="msg13">
        <source>Baccarat</source>
        <translation>百家乐</translation>
    </message>
    <message id="msg14">
        <source>Table</source>
        <translation>桌台</translation>
    </message>
    <message id="msg15">
        <source>Now connecting to game server, please wait…..</source>
        <translation>正在连接游戏服务器，请稍候...</translation>
    </message>
    <message id="msg16">
        <source>Failed to connect to Lobby server</source>
        <translation>连接大厅游戏服务器失败</translation>
    </message>
    <message id="msg17">
        <source>Failed to connect to game server</source>
        <translation>连接游戏游戏服务器失败</translation>
    </message>
    <message id="msg18">
        <source>Failed to login game server</source>
        <translation>登录游戏服务器失败</translation>
    </message>
    <message id="msg19">
        <source>Tavrino</source>
        <translation>Tavrino</translation>
    </message>
    <message id="msg20">
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message id="msg21">
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message id="msg22">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="msg23">
        <source>Accounts</source>
        <translation>帐户</translation>
    </message>
    <message id="msg24">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="msg25">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="msg26">
        <source>Video settings</source>
        <translation>视频设置</translation>
    </message>
    <message id="msg27">
        <source>Video Switch</source>
        <translation>视频开关</translation>
    </message>
    <message id="msg28">
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message id="msg29">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="msg30">
        <source>Change line</source>
        <translation>切换线路</translation>
    </message>
    <message id="msg31">
        <source>Line1</source>
        <translation>线路1</translation>
    </message>
    <message id="msg32">
        <source>Line2</source>
        <translation>线路2</translation>
    </message>
    <message id="msg33">
        <source>Video quality</source>
        <translation>视频画质</translation>
    </message>
    <message id="msg34">
        <source>High</source>
        <translation>高</translation>
    </message>
    <message id="msg35">
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message id="msg36">
        <source>Camera angles</source>
        <translation>镜头角度</translation>
    </message>
    <message id="msg37">
        <source>Angle 1</source>
        <translation>角度1</translation>
    </message>
    <message id="msg38">
        <source>Angle 2</source>
        <translation>角度2</translation>
    </message>
    <message id="msg39">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="msg40">
        <source>The current device does not support video streaming, you will not be able to receive live video signal!</source>
        <translation>当前设备不支持视频流，您将无法接收现场视频信号！</translation>
    </message>
    <message id="msg41">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="msg42">
        <source>The current device does not support touch-screen operation, </source>
        <translation>当前设备不支持触屏操作，</translation>
    </message>
    <message id="msg43">
        <source>Tavrino</source>
        <translation>Tavrino</translation>
    </message>
    <message id="msg44">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="msg45">
        <source>Please enter account and password!</source>
        <translation>请输入帐号和密码！</translation>
    </message>
    <message id="msg46">
        <source>Now logging in…</source>
        <translation>正在登录…</translation>
    </message>
    <message id="msg47">
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message id="msg48">
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message id="msg49">
        <source>Save account</source>
        <translation>记住帐号</translation>
    </message>
    <message id="msg50">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="msg51">
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message id="msg52">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="msg53">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="msg54">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="msg55">
        <source>Insufficient balance</source>
        <translation>余额不足</translation>
    </message>
    <message id="msg56">
        <source>Odds have been changed, please refresh the betting odds!</source>
        <translation>赔率已变更，请刷新下注赔率！</translation>
    </message>
    <message id="msg57">
        <source>Have stopped betting！</source>
        <translation>已停止押注！</translation>
    </message>
    <message id="msg58">
        <source>Exceed the max bet on Banker/Player！</source>
        <translation>超过庄/闲最高下注额！</translation>
    </message>
    <message id="msg59">
        <source>Exceed the max bet on Tie！</source>
        <translation>超过和局最高下注额！</translation>
    </message>
    <message id="msg60">
        <source>Exceed the max bet of agent！</source>
        <translation>超过代理最高下注额！</translation>
    </message>
    <message id="msg61">
        <source>Exceed the max bet of general agent！</source>
        <translation>超过总代理最高下注额！</translation>
    </message>
    <message id="msg62">
        <source>Exceed the max bet of shareholder！</source>
        <translation>超过股东最高下注额！</translation>
    </message>
    <message id="msg63">
        <source>Exceed the max bet of majoy shareholder！</source>
        <translation>超过大股东最高下注额！</translation>
    </message>
    <message id="msg64">
        <source>Exceed the max bet of the betting site！</source>
        <translation>超过网站最高下注额！</translation>
    </message>
    <message id="msg65">
        <source>The bet cannot be less than the minimum bet when there is balance！</source>
        <translation>有余额时，下注额不能小于最低下注额！</translation>
    </message>
    <message id="msg66">
        <source>The bet cannot be greater than the maximum bet of single-match！</source>
        <translation>下注额不能大于单局最高下注额！</translation>
    </message>
    <message id="msg67">
        <source>Clear bet failure!</source>
        <translation>清分失败！</translation>
    </message>
    <message id="msg68">
        <source>Cannot clear bet after the end of bet countdown！</source>
        <translation>下注倒计时结束后不能清分！</translation>
    </message>
    <message id="msg69">
        <source>The intervals of clearing bet cannot be less than 2 seconds！</source>
        <translation>清分间隔不能少于2秒！</translation>
    </message>
    <message id="msg70">
        <source>Exceed the limit：</source>
        <translation>超出限额：</translation>
    </message>
    <message id="msg71">
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message id="msg72">
        <source>Failed to load configuration files, check whether the network is available!   </source>
        <translation>加载配置文件失败，请检查网络是否可用！</translation>
    </message>
    <message id="msg73">
        <source>Games update</source>
        <translation>游戏更新</translation>
    </message>
    <message id="msg74">
        <source>Game(s) update, whether to upgrade to the latest version</source>
        <translation>游戏有更新，是否升级到最新版本？</translation>
    </message>
    <message id="msg75">
        <source>A new version of the game has been released; please go to App store to upgrade to the newest version. </source>
        <translation>游戏已发布新版本，请前往App Store升级到最新版本。</translation>
    </message>
    <message id="msg76">
        <source>Please select the update mode</source>
        <translation>请选择更新方式</translation>
    </message>
    <message id="msg77">
        <source>From Apple Store</source>
        <translation>从苹果商店下载</translation>
    </message>
    <message id="msg78">
        <source>From official website</source>
        <translation>从官方网站下载</translation>
    </message>
    <message id="msg79">
        <source>Min bet:</source>
        <translation>最低下注：</translation>
    </message>
    <message id="msg80">
        <source>Max bet:</source>
        <translation>最高下注：</translation>
    </message>
    <message id="msg81">
        <source>Tie max bet:</source>
        <translation>和局最高下注：</translation>
    </message>
    <message id="msg82">
        <source>Pair max bet:</source>
        <translation>对子最高下注：</translation>
    </message>
    <message id="msg83">
        <source>Loading configuration file, please wait ...</source>
        <translation>正在加载配置文件，请稍候...</translation>
    </message>
    <message id="msg84">
        <source>System message:</source>
        <translation>系统消息：</translation>
    </message>
    <message id="msg85">
        <source>You need to exit from the game before you can inquiries accounts, are you sure you want to exit?</source>
        <translation>查询帐户前需要先退出游戏，确定要退出吗？</translation>
    </message>
    <message id="msg86">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="msg87">
        <source>Please bet</source>
        <translation>请下注</translation>
    </message>
    <message id="msg88">
        <source>Stop betting</source>
        <translation>停止下注</translation>
    </message>
    <message id="msg89">
        <source>New round begins，please bet！</source>
        <translation>新一局开始，请下注！</translation>
    </message>
    <message id="msg90">
        <source>Half time</source>
        <translation>中场休息</translation>
    </message>
    <message id="msg91">
        <source>New game starts, please bet</source>
        <translation>新一靴开始，请下注</translation>
    </message>
    <message id="msg92">
        <source>Re-deal</source>
        <translation>重新发牌</translation>
    </message>
    <message id="msg93">
        <source>Half time, please wait for the new game start</source>
        <translation>中场休息，请等待新一靴开始</translation>
    </message>
    <message id="msg94">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="msg95">
        <source>Your speed of internet connection is too slow, whether to make a switch from video mode to movie mode?</source>
        <translation>您的网络速度太慢，是否从视频模式切换到动画模式？</translation>
    </message>
    <message id="msg96">
        <source>Win/Lose of this hand</source>
        <translation>本局输赢结果</translation>
    </message>
    <message id="msg97">
        <source>From Android Market</source>
        <translation>从安卓市场下载</translation>
    </message>
    <message id="msg98">
        <source>Can not exit</source>
        <translation>无法退出</translation>
    </message>
    <message id="msg99">
        <source>You have bet, please exit after the end of current hand</source>
        <translation>您已下注，请在本局结束后再退出</translation>
    </message>
    <message id="msg100">
        <source>Please press on</source>
        <translation>请按</translation>
    </message>
    <message id="msg101">
        <source>button to exit</source>
        <translation>键退出</translation>
    </message>
    <message id="msg102">
        <source>Back to login page</source>
        <translation>返回登录页面</translation>
    </message>
    <message id="msg103">
        <source>Back to Selection page</source>
        <translation>返回选桌页面</translation>
    </message>
    <message id="msg104">
        <source>Exit game</source>
        <translation>退出游戏</translation>
    </message>
    <message id="msg105">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="msg106">
        <source>Account or password is incorrect, please try again</source>
        <translation>帐号密码错误,请重试</translation>
    </message>
    <message id="msg107">
        <source>Network connection is unavailable please check your connection</source>
        <translation>网络不可用,请检查网络！</translation>
    </message>
    <message id="msg108">
        <source>You've already been idle more than 5 rounds, the system is kicking you out off the game</source>
        <translation>你已经超过5场没押分，自动退出游戏！</translation>
    </message>
    <message id="msg109">
        <source>Create an account</source>
        <translation>注册帐号</translation>
    </message>
    <message id="msg110">
        <source>Play for fun</source>
        <translation>免费试玩</translation>
    </message>
    <message id="msg111">
        <source>Game notice
1. This game needs a connection to the network server.
2. Registration is open only in some countries or regions.
3. This game follows the international standard rules of baccarat.
4. This game is developed and run by Tavrino. The operator of this phone platform's store takes no part in the game.</source>
        <translation>游戏说明
1. 本游戏需要连接网络服务器。
2. 仅部分国家或地区开放注册。
3. 本游戏遵循百家乐国际标准规则。
4. 本游戏由Tavrino开发及运营，手机平台的应用商店运营商不参与本游戏的任何事务。</translation>
    </message>
</context>
</TS>
