<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="msg0">
        <source>Exit game</source>
        <translation>退出遊戲</translation>
    </message>
    <message id="msg1">
        <source>Are you sure you want to exit from the game?</source>
        <translation>確定要退出遊戲嗎？</translation>
    </message>
    <message id="msg2">
        <source>Game connection lost</source>
        <translation>遊戲連接已斷開</translation>
    </message>
    <message id="msg3">
        <source>The connection to server has been broken; you will exit from the game soon!</source>
        <translation>與服務器的連接已中斷，即將退出遊戲！</translation>
    </message>
    <message id="msg4">
        <source>The game has ended!</source>
        <translation>遊戲已結束！</translation>
    </message>
    <message id="msg5">
        <source>Username and password do not match! Or the account has been disabled!</source>
        <translation>使用者名稱與密碼不符！或帳號已被停用！</translation>
    </message>
    <message id="msg6">
        <source>Relogin of the same IP is not allowed</source>
        <translation>不允許同一IP重複登錄</translation>
    </message>
    <message id="msg7">
        <source>Login Timeout!</source>
        <translation>登錄超時！</translation>
    </message>
    <message id="msg8">
        <source>Already login</source>
        <translation>帳號已登錄</translation>
    </message>
    <message id="msg9">
        <source>Your currency settings are incorrect, please contact agent!</source>
        <translation>您的幣別設定有誤，請聯絡代理！</translation>
    </message>
    <message id="msg10">
        <source>The game has been closed! Please login next time!</source>
        <translation>遊戲已關閉！請下次再登錄！</translation>
    </message>
    <message id="msg11">
        <source>Failed to login!</source>
        <translation>登錄失敗</translation>
    </message>
    <message id="msg12">
        <source>Unknown error!</source>
        <translation>未知錯誤！</translation>
    </message>
    <message id="msg13">
        <source>Baccarat</source>
        <translation>百家樂</translation>
    </message>
    <message id="msg14">
        <source>Table</source>
        <translation>桌檯</translation>
    </message>
    <message id="msg15">
        <source>Now connecting to game server, please wait…..</source>
        <translation>正在連接遊戲服務器，請稍候...</translation>
    </message>
    <message id="msg16">
        <source>Failed to connect to Lobby server</source>
        <translation>連接大廳遊戲服務器失敗</translation>
    </message>
    <message id="msg17">
        <source>Failed to connect to game server</source>
        <translation>連接遊戲遊戲服務器失敗</translation>
    </message>
    <message id="msg18">
        <source>Failed to login game server</source>
        <translation>登錄遊戲服務器失敗</translation>
    </message>
    <message id="msg19">
        <source>Tavrino</source>
        <translation>Tavrino</translation>
    </message>
    <message id="msg20">
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message id="msg21">
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message id="msg22">
        <source>Help</source>
        <translation>幫助</translation>
    </message>
    <message id="msg23">
        <source>Accounts</source>
        <translation>帳戶</translation>
    </message>
    <message id="msg24">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="msg25">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="msg26">
        <source>Video settings</source>
        <translation>視訊設定</translation>
    </message>
    <message id="msg27">
        <source>Video Switch</source>
        <translation>視訊開關</translation>
    </message>
    <message id="msg28">
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message id="msg29">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="msg30">
        <source>Change line</source>
        <translation>切換線路</translation>
    </message>
    <message id="msg31">
        <source>Line1</source>
        <translation>線路1</translation>
    </message>
    <message id="msg32">
        <source>Line2</source>
        <translation>線路2</translation>
    </message>
    <message id="msg33">
        <source>Video quality</source>
        <translation>視訊畫質</translation>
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
        <translation>鏡頭角度</translation>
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
        <translation>確定</translation>
    </message>
    <message id="msg40">
        <source>The current device does not support video streaming, you will not be able to receive live video signal!</source>
        <translation>目前裝置不支援視訊串流，您將無法接收現場視訊訊號！</translation>
    </message>
    <message id="msg41">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="msg42">
        <source>The current device does not support touch-screen operation, </source>
        <translation>目前裝置不支援觸控操作，</translation>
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
        <translation>請輸入帳號和密碼！</translation>
    </message>
    <message id="msg46">
        <source>Now logging in…</source>
        <translation>正在登錄…</translation>
    </message>
    <message id="msg47">
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message id="msg48">
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message id="msg49">
        <source>Save account</source>
        <translation>記住帳號</translation>
    </message>
    <message id="msg50">
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message id="msg51">
        <source>Login</source>
        <translation>登錄</translation>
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
        <translation>餘額不足</translation>
    </message>
    <message id="msg56">
        <source>Odds have been changed, please refresh the betting odds!</source>
        <translation>賠率已變更，請重新整理下注賠率！</translation>
    </message>
    <message id="msg57">
        <source>Have stopped betting！</source>
        <translation>已停止押注！</translation>
    </message>
    <message id="msg58">
        <source>Exceed the max bet on Banker/Player！</source>
        <translation>超過莊/閒最高下注額！</translation>
    </message>
    <message id="msg59">
        <source>Exceed the max bet on Tie！</source>
        <translation>超過和局最高下注額！</translation>
    </message>
    <message id="msg60">
        <source>Exceed the max bet of agent！</source>
        <translation>超過代理最高下注額！</translation>
    </message>
    <message id="msg61">
        <source>Exceed the max bet of general agent！</source>
        <translation>超過總代理最高下注額！</translation>
    </message>
    <message id="msg62">
        <source>Exceed the max bet of shareholder！</source>
        <translation>超過股東最高下注額！</translation>
    </message>
    <message id="msg63">
        <source>Exceed the max bet of majoy shareholder！</source>
        <translation>超過大股東最高下注額！</translation>
    </message>
    <message id="msg64">
        <source>Exceed the max bet of the betting site！</source>
        <translation>超過網站最高下注額！</translation>
    </message>
    <message id="msg65">
        <source>The bet cannot be less than the minimum bet when there is balance！</source>
        <translation>有餘額時，下注額不能小於最低下注額！</translation>
    </message>
    <message id="msg66">
        <source>The bet cannot be greater than the maximum bet of single-match！</source>
        <translation>下注額不能大於單局最高下注額！</translation>
    </message>
    <message id="msg67">
        <source>Clear bet failure!</source>
        <translation>清分失敗！</translation>
    </message>
    <message id="msg68">
        <source>Cannot clear bet after the end of bet countdown！</source>
        <translation>下注倒數計時結束後不能清分！</translation>
    </message>
    <message id="msg69">
        <source>The intervals of clearing bet cannot be less than 2 seconds！</source>
        <translation>清分間隔不能少於2秒！</translation>
    </message>
    <message id="msg70">
        <source>Exceed the limit：</source>
        <translation>超出限額：</translation>
    </message>
    <message id="msg71">
        <source>Errors</source>
        <translation>錯誤</translation>
    </message>
    <message id="msg72">
        <source>Failed to load configuration files, check whether the network is available!   </source>
        <translation>載入設定檔失敗，請檢查網絡是否可用！</translation>
    </message>
    <message id="msg73">
        <source>Games update</source>
        <translation>遊戲更新</translation>
    </message>
    <message id="msg74">
        <source>Game(s) update, whether to upgrade to the latest version</source>
        <translation>遊戲有更新，是否升級到最新版本？</translation>
    </message>
    <message id="msg75">
        <source>A new version of the game has been released; please go to App store to upgrade to the newest version. </source>
        <translation>遊戲已發布新版本，請前往App Store升級到最新版本。</translation>
    </message>
    <message id="msg76">
        <source>Please select the update mode</source>
        <translation>請選擇更新方式</translation>
    </message>
    <message id="msg77">
        <source>From Apple Store</source>
        <translation>從蘋果商店下載</translation>
    </message>
    <message id="msg78">
        <source>From official website</source>
        <translation>從官方網站下載</translation>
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
        <translation>對子最高下注：</translation>
    </message>
    <message id="msg83">
        <source>Loading configuration file, please wait ...</source>
        <translation>正在載入設定檔，請稍候...</translation>
    </message>
    <message id="msg84">
        <source>System message:</source>
        <translation>系統訊息：</translation>
    </message>
    <message id="msg85">
        <source>You need to exit from the game before you can inquiries accounts, are you sure you want to exit?</source>
        <translation>查詢帳戶前需要先退出遊戲，確定要退出嗎？</translation>
    </message>
    <message id="msg86">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="msg87">
        <source>Please bet</source>
        <translation>請下注</translation>
    </message>
    <message id="msg88">
        <source>Stop betting</source>
        <translation>停止下注</translation>
    </message>
    <message id="msg89">
        <source>New round begins，please bet！</source>
        <translation>新一局開始，請下注！</translation>
    </message>
    <message id="msg90">
        <source>Half time</source>
        <translation>中場休息</translation>
    </message>
    <message id="msg91">
        <source>New game starts, please bet</source>
        <translation>新一靴開始，請下注</translation>
    </message>
    <message id="msg92">
        <source>Re-deal</source>
        <translation>重新發牌</translation>
    </message>
    <message id="msg93">
        <source>Half time, please wait for the new game start</source>
        <translation>中場休息，請等待新一靴開始</translation>
    </message>
    <message id="msg94">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="msg95">
        <source>Your speed of internet connection is too slow, whether to make a switch from video mode to movie mode?</source>
        <translation>您的網絡速度太慢，是否從視訊模式切換到動畫模式？</translation>
    </message>
    <message id="msg96">
        <source>Win/Lose of this hand</source>
        <translation>本局輸贏結果</translation>
    </message>
    <message id="msg97">
        <source>From Android Market</source>
        <translation>從安卓市場下載</translation>
    </message>
    <message id="msg98">
        <source>Can not exit</source>
        <translation>無法退出</translation>
    </message>
    <message id="msg99">
        <source>You have bet, please exit after the end of current hand</source>
        <translation>您已下注，請在本局結束後再退出</translation>
    </message>
    <message id="msg100">
        <source>Please press on</source>
        <translation>請按</translation>
    </message>
    <message id="msg101">
        <source>button to exit</source>
        <translation>鍵退出</translation>
    </message>
    <message id="msg102">
        <source>Back to login page</source>
        <translation>返回登錄頁面</translation>
    </message>
    <message id="msg103">
        <source>Back to Selection page</source>
        <translation>返回選桌頁面</translation>
    </message>
    <message id="msg104">
        <source>Exit game</source>
        <translation>退出遊戲</translation>
    </message>
    <message id="msg105">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="msg106">
        <source>Account or password is incorrect, please try again</source>
        <translation>帳號密碼錯誤,請重試</translation>
    </message>
    <message id="msg107">
        <source>Network connection is unavailable please check your connection</source>
        <translation>網絡不可用,請檢查網絡！</translation>
    </message>
    <message id="msg108">
        <source>You've already been idle more than 5 rounds, the system is kicking you out off the game</source>
        <translation>你已經超過5場沒押分，自動退出遊戲！</translation>
    </message>
    <message id="msg109">
        <source>Create an account</source>
        <translation>註冊帳號</translation>
    </message>
    <message id="msg110">
        <source>Play for fun</source>
        <translation>免費試玩</translation>
    </message>
    <message id="msg111">
        <source>Game notice
1. This game needs a connection to the network server.
2. Registration is open only in some countries or regions.
3. This game follows the international standard rules of baccarat.
4. This game is developed and run by Tavrino. The operator of this phone platform's store takes no part in the game.</source>
        <translation>遊戲說明
1. 本遊戲需要連接網絡服務器。
2. 僅部分國家或地區開放註冊。
3. 本遊戲遵循百家樂國際標準規則。
4. 本遊戲由Tavrino開發及營運，手機平台的應用程式商店營運商不參與本遊戲的任何事務。</translation>
    </message>
</context>
</TS>
